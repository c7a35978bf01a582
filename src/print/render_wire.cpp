#include "print/render_wire.hpp"

#include <bit>
#include <limits>
#include <vector>

namespace print {
namespace {

constexpr std::uint64_t kMostCount = std::numeric_limits<std::uint32_t>::max();

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void byte(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
  void u32(std::uint64_t value) {
    fits_ = fits_ && value <= kMostCount;
    for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(value >> shift));
  }
  void number(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) byte(static_cast<std::uint8_t>(bits >> shift));
  }
  void flag(bool value) { byte(value ? 1 : 0); }
  void text(std::string_view value) {
    u32(value.size());
    out_.append(value);
  }
  template <typename Item, typename Put>
  void list(const std::vector<Item>& items, Put put) {
    u32(items.size());
    for (const Item& item : items) put(*this, item);
  }
  bool fits() const { return fits_; }

 private:
  std::string& out_;
  bool fits_ = true;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  std::uint8_t byte() {
    if (rest_.empty()) return fail();
    const auto value = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return value;
  }
  std::uint32_t u32() {
    if (rest_.size() < 4) return fail();
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k) {
      value = (value << 8) | static_cast<std::uint8_t>(rest_[static_cast<std::size_t>(k)]);
    }
    rest_.remove_prefix(4);
    return value;
  }
  double number() {
    if (rest_.size() < 8) return fail();
    std::uint64_t bits = 0;
    for (int k = 7; k >= 0; --k) {
      bits = (bits << 8) | static_cast<std::uint8_t>(rest_[static_cast<std::size_t>(k)]);
    }
    rest_.remove_prefix(8);
    return std::bit_cast<double>(bits);
  }
  bool flag() {
    const std::uint8_t value = byte();
    if (value > 1) fail();
    return value == 1;
  }
  std::string_view textView() {
    const std::uint32_t size = u32();
    if (size > rest_.size()) {
      fail();
      return {};
    }
    const std::string_view value = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return value;
  }
  std::string text() { return std::string(textView()); }
  // Each item takes at least `leastBytes`: a count that the bytes left cannot hold is refused
  // before anything is allocated for it.
  template <typename Item, typename Get>
  void list(std::vector<Item>& items, std::size_t leastBytes, Get get) {
    const std::uint32_t count = u32();
    if (count > rest_.size() / leastBytes) {
      fail();
      return;
    }
    items.resize(count);
    for (Item& item : items) {
      if (!ok_) return;
      get(*this, item);
    }
  }
  bool whole() const { return ok_ && rest_.empty(); }

 private:
  // Ends the reading: every later read answers zero.
  std::uint8_t fail() {
    ok_ = false;
    rest_ = {};
    return 0;
  }

  std::string_view rest_;
  bool ok_ = true;
};

// Each struct of datasheet.hpp is taken apart by a structured binding, which names every member:
// a member added there fails to compile here until the wire form carries it.

void putRow(Writer& out, const SheetRow& row) {
  const auto& [cells, solved] = row;
  out.list(cells, [](Writer& w, const std::string& cell) { w.text(cell); });
  out.flag(solved);
}

void putBlock(Writer& out, const SheetBlock& block) {
  const auto& [title, headings, widths, rows, cutNote] = block;
  out.text(title);
  out.list(headings, [](Writer& w, const std::string& heading) { w.text(heading); });
  out.list(widths, [](Writer& w, double width) { w.number(width); });
  out.list(rows, putRow);
  out.text(cutNote);
}

void putChart(Writer& out, const SheetChart& chart) {
  const auto& [flowAxis, dpAxis, points, flowStep, flowMax, flowAvg, flowEnd, notes] = chart;
  out.text(flowAxis);
  out.text(dpAxis);
  out.list(points, [](Writer& w, const ChartPoint& point) {
    const auto& [flow, dp, pressureLoss, withinLimits, flowUncertaintyPercent] = point;
    w.number(flow);
    w.number(dp);
    w.number(pressureLoss);
    w.flag(withinLimits);
    w.number(flowUncertaintyPercent);
  });
  out.number(flowStep);
  out.number(flowMax);
  out.number(flowAvg);
  out.number(flowEnd);
  out.list(notes, [](Writer& w, const ChartNote& note) {
    const auto& [flow, dp, text] = note;
    w.number(flow);
    w.number(dp);
    w.text(text);
  });
}

// The fewest bytes an item of each list takes (empty texts and lists: their counts alone).
constexpr std::size_t kCountBytes = 4;
constexpr std::size_t kNumberBytes = 8;
constexpr std::size_t kLeastText = kCountBytes;
constexpr std::size_t kLeastRow = kCountBytes + 1;
constexpr std::size_t kLeastBlock = kCountBytes * 5;
constexpr std::size_t kLeastPoint = kNumberBytes * 4 + 1;
constexpr std::size_t kLeastNote = kNumberBytes * 2 + kCountBytes;

void getRow(Reader& in, SheetRow& row) {
  auto& [cells, solved] = row;
  in.list(cells, kLeastText, [](Reader& r, std::string& cell) { cell = r.text(); });
  solved = in.flag();
}

void getBlock(Reader& in, SheetBlock& block) {
  auto& [title, headings, widths, rows, cutNote] = block;
  title = in.text();
  in.list(headings, kLeastText, [](Reader& r, std::string& heading) { heading = r.text(); });
  in.list(widths, kNumberBytes, [](Reader& r, double& width) { width = r.number(); });
  in.list(rows, kLeastRow, getRow);
  cutNote = in.text();
}

void getChart(Reader& in, SheetChart& chart) {
  auto& [flowAxis, dpAxis, points, flowStep, flowMax, flowAvg, flowEnd, notes] = chart;
  flowAxis = in.text();
  dpAxis = in.text();
  in.list(points, kLeastPoint, [](Reader& r, ChartPoint& point) {
    auto& [flow, dp, pressureLoss, withinLimits, flowUncertaintyPercent] = point;
    flow = r.number();
    dp = r.number();
    pressureLoss = r.number();
    withinLimits = r.flag();
    flowUncertaintyPercent = r.number();
  });
  flowStep = in.number();
  flowMax = in.number();
  flowAvg = in.number();
  flowEnd = in.number();
  in.list(notes, kLeastNote, [](Reader& r, ChartNote& note) {
    auto& [flow, dp, text] = note;
    flow = r.number();
    dp = r.number();
    text = r.text();
  });
}

// A frame of `kind` around what `append` writes; nullopt when it does not fit.
template <typename Append>
std::optional<std::string> frame(RenderKind kind, Append append) {
  std::string bytes(kFrameHeaderBytes, '\0');
  if (!append(bytes) || bytes.size() - kFrameHeaderBytes > kMostFrameBytes) return std::nullopt;
  bytes.replace(0, kFrameHeaderBytes,
                frameHeader(kind, static_cast<std::uint32_t>(bytes.size() - kFrameHeaderBytes)));
  return bytes;
}

}  // namespace

std::string frameHeader(RenderKind kind, std::uint32_t bytes) {
  std::string header;
  Writer out(header);
  out.byte(static_cast<std::uint8_t>(kind));
  out.u32(bytes);
  return header;
}

std::optional<FrameHeader> readFrameHeader(std::string_view header) {
  Reader in(header);
  const std::uint8_t kind = in.byte();
  const std::uint32_t bytes = in.u32();
  if (!in.whole() || kind < static_cast<std::uint8_t>(RenderKind::datasheet) ||
      kind > static_cast<std::uint8_t>(RenderKind::failure) || bytes > kMostFrameBytes) {
    return std::nullopt;
  }
  return FrameHeader{static_cast<RenderKind>(kind), bytes};
}

bool appendDatasheet(const Datasheet& sheet, std::string& out) {
  const std::size_t start = out.size();
  Writer writer(out);
  const auto& [title, subtitle, creator, left, right, wide, chart] = sheet;
  writer.text(title);
  writer.text(subtitle);
  writer.text(creator);
  writer.list(left, putBlock);
  writer.list(right, putBlock);
  writer.list(wide, putBlock);
  putChart(writer, chart);
  if (writer.fits()) return true;
  out.resize(start);
  return false;
}

std::optional<Datasheet> readDatasheet(std::string_view bytes) {
  Reader reader(bytes);
  Datasheet sheet;
  auto& [title, subtitle, creator, left, right, wide, chart] = sheet;
  title = reader.text();
  subtitle = reader.text();
  creator = reader.text();
  reader.list(left, kLeastBlock, getBlock);
  reader.list(right, kLeastBlock, getBlock);
  reader.list(wide, kLeastBlock, getBlock);
  getChart(reader, chart);
  if (!reader.whole()) return std::nullopt;
  return sheet;
}

bool appendJobRequest(const JobRequest& request, std::string& out) {
  const std::size_t start = out.size();
  Writer writer(out);
  writer.text(request.cp932Job);
  writer.text(request.cp932Title);
  if (writer.fits()) return true;
  out.resize(start);
  return false;
}

std::optional<JobRequest> readJobRequest(std::string_view bytes) {
  Reader reader(bytes);
  JobRequest request;
  request.cp932Job = reader.textView();
  request.cp932Title = reader.textView();
  if (!reader.whole()) return std::nullopt;
  return request;
}

std::optional<std::string> datasheetRequest(const Datasheet& sheet) {
  return frame(RenderKind::datasheet,
               [&](std::string& bytes) { return appendDatasheet(sheet, bytes); });
}

std::optional<std::string> jobRequest(const JobRequest& request) {
  return frame(RenderKind::job,
               [&](std::string& bytes) { return appendJobRequest(request, bytes); });
}

}  // namespace print

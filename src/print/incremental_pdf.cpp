#include "print/incremental_pdf.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <utility>

namespace print {

namespace {

constexpr std::string_view kUnreadable = "cannot read the report's PDF: ";

bool isWhite(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c) {
  return isWhite(c) || std::string_view("()<>[]{}/%").find(c) != std::string_view::npos;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skipWhite(std::string_view text, std::size_t i) {
  while (i < text.size() && isWhite(text[i])) ++i;
  return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

std::optional<std::size_t> numberAt(std::string_view text, std::size_t i) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() + i) return std::nullopt;
  return value;
}

// The object number of "/Key N 0 R" in `text`, or 0.
int referenceAfter(std::string_view text, std::string_view key) {
  for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
    const std::size_t end = at + key.size();
    if (end < text.size() && !isDelimiter(text[end])) continue;  // "/Pages" in "/PagesX"
    const std::size_t start = skipWhite(text, end);
    const std::optional<std::size_t> number = numberAt(text, start);
    const std::size_t afterNumber = skipDigits(text, start);
    const std::size_t generation = skipWhite(text, afterNumber);
    const std::size_t r = skipWhite(text, skipDigits(text, generation));
    if (number && afterNumber > start && generation > afterNumber && r < text.size() &&
        text[r] == 'R') {
      return static_cast<int>(*number);
    }
  }
  return 0;
}

std::string xrefEntry(std::size_t offset) {
  char entry[21];
  std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
  return entry;
}

// Copies `body` (an object's text after "N 0 obj") with every reference "N 0 R" renumbered by
// `numbers`; strings, names and comments are copied as they are, and from the keyword
// "stream" on every byte. False for a reference to an object that is not in `numbers`.
bool renumber(std::string_view body, const std::map<int, int>& numbers, std::string& out) {
  std::size_t i = 0;
  while (i < body.size()) {
    const char c = body[i];
    const std::size_t start = i;
    if (c == '(') {
      int depth = 0;
      for (; i < body.size(); ++i) {
        if (body[i] == '\\') {
          ++i;
        } else if (body[i] == '(') {
          ++depth;
        } else if (body[i] == ')' && --depth == 0) {
          ++i;
          break;
        }
      }
      out.append(body.substr(start, std::min(i, body.size()) - start));
      continue;
    }
    if (c == '%') {
      while (i < body.size() && body[i] != '\n' && body[i] != '\r') ++i;
    } else if (body.substr(i).starts_with("<<") || body.substr(i).starts_with(">>")) {
      i += 2;
    } else if (c == '<') {
      while (i < body.size() && body[i] != '>') ++i;
      if (i < body.size()) ++i;
    } else if (c == '/') {
      ++i;
      while (i < body.size() && !isDelimiter(body[i])) ++i;
    } else if (isDelimiter(c)) {
      ++i;
    } else {
      while (i < body.size() && !isDelimiter(body[i])) ++i;
      const std::string_view token = body.substr(start, i - start);
      if (token == "stream") {
        out.append(body.substr(start));
        return true;
      }
      // "N G R": a reference, whose object number is the one thing to change.
      if (skipDigits(body, start) == i) {
        const std::size_t generation = skipWhite(body, i);
        const std::size_t afterGeneration = skipDigits(body, generation);
        const std::size_t r = skipWhite(body, afterGeneration);
        if (generation > i && afterGeneration > generation && r > afterGeneration &&
            r < body.size() && body[r] == 'R' &&
            (r + 1 == body.size() || isDelimiter(body[r + 1]))) {
          const auto found = numbers.find(static_cast<int>(numberAt(body, start).value_or(0)));
          if (found == numbers.end()) return false;
          out.append(std::to_string(found->second));
          out.append(body.substr(i, r + 1 - i));
          i = r + 1;
          continue;
        }
      }
    }
    out.append(body.substr(start, i - start));
  }
  return true;
}

struct JobObjects {
  std::string_view header;                 // "%PDF-1.4" and the binary comment
  std::map<int, std::string_view> bodies;  // each object's text from its "N 0 obj" on
  int catalog = 0;
  int info = 0;
  int tree = 0;
  int pages = 0;
};

std::optional<std::string> readJob(std::string_view pdf, JobObjects& job) {
  const std::size_t startxref = pdf.rfind("startxref");
  if (startxref == std::string_view::npos) return "no startxref";
  const std::optional<std::size_t> xref =
      numberAt(pdf, skipWhite(pdf, startxref + std::string_view("startxref").size()));
  if (!xref || *xref >= startxref || !pdf.substr(*xref).starts_with("xref")) {
    return "no cross-reference table";
  }
  const std::size_t trailer = pdf.find("trailer", *xref);
  if (trailer == std::string_view::npos || trailer > startxref) return "no trailer";
  // The table's entries: "first count" lines, then "offset generation n|f" each.
  std::vector<std::pair<std::size_t, int>> offsets;
  std::size_t i = skipWhite(pdf, *xref + 4);
  while (i < trailer) {
    const std::optional<std::size_t> first = numberAt(pdf, i);
    i = skipWhite(pdf, skipDigits(pdf, i));
    const std::optional<std::size_t> count = numberAt(pdf, i);
    i = skipWhite(pdf, skipDigits(pdf, i));
    if (!first || !count) return "a malformed cross-reference table";
    for (std::size_t n = 0; n < *count; ++n) {
      const std::optional<std::size_t> offset = numberAt(pdf, i);
      i = skipWhite(pdf, skipDigits(pdf, skipWhite(pdf, skipDigits(pdf, i))));
      if (!offset || i >= trailer) return "a malformed cross-reference table";
      if (pdf[i] == 'n') offsets.emplace_back(*offset, static_cast<int>(*first + n));
      i = skipWhite(pdf, i + 1);
    }
  }
  if (offsets.empty()) return "no objects";
  std::sort(offsets.begin(), offsets.end());
  job.header = pdf.substr(0, offsets.front().first);
  for (std::size_t k = 0; k < offsets.size(); ++k) {
    const std::size_t begin = offsets[k].first;
    const std::size_t end = k + 1 < offsets.size() ? offsets[k + 1].first : *xref;
    const std::string_view body = pdf.substr(begin, end - begin);
    const std::string opening = std::to_string(offsets[k].second) + " 0 obj";
    if (!body.starts_with(opening)) return "an object is not where the table says";
    job.bodies[offsets[k].second] = body.substr(opening.size());
  }
  const std::string_view trailerText = pdf.substr(trailer, startxref - trailer);
  job.catalog = referenceAfter(trailerText, "/Root");
  job.info = referenceAfter(trailerText, "/Info");
  if (!job.bodies.contains(job.catalog)) return "no catalog";
  job.tree = referenceAfter(job.bodies[job.catalog], "/Pages");
  if (!job.bodies.contains(job.tree)) return "no page tree";
  const std::string_view tree = job.bodies[job.tree];
  const std::size_t count = tree.find("/Count");
  if (count == std::string_view::npos) return "no page count";
  job.pages = static_cast<int>(numberAt(tree, skipWhite(tree, count + 6)).value_or(0));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> IncrementalPdf::nextRevision(std::string_view jobPdf,
                                                        std::string& bytes) {
  JobObjects job;
  if (auto failure = readJob(jobPdf, job)) return std::string(kUnreadable) + *failure;
  const bool first = written_.jobTrees.empty();
  State next = written_;
  // The job's catalog gives way to the document's; its /Info only the first job's is kept.
  std::map<int, int> numbers;
  for (const auto& [number, body] : job.bodies) {
    if (number == job.catalog || (number == job.info && !first)) continue;
    numbers[number] = next.nextObject++;
  }
  if (first) next.infoObject = job.info != 0 ? numbers.at(job.info) : 0;
  next.jobTrees.push_back(numbers.at(job.tree));
  next.pageCount += job.pages;

  bytes.clear();
  if (first) bytes.append(job.header);
  std::vector<std::size_t> offsets;  // of the objects from written_.nextObject on
  for (const auto& [number, body] : job.bodies) {
    const auto found = numbers.find(number);
    if (found == numbers.end()) continue;
    offsets.push_back(written_.fileBytes + bytes.size());
    const std::size_t objectStart = bytes.size();
    bytes.append(std::to_string(found->second) + " 0 obj");
    if (!renumber(body, numbers, bytes)) {
      return std::string(kUnreadable) + "a reference to an object that is not kept";
    }
    if (number == job.tree) {
      // The job's page tree becomes a node under the document's root.
      const std::size_t open = bytes.find("<<", objectStart);
      if (open == std::string::npos) {
        return std::string(kUnreadable) + "a page tree of no dictionary";
      }
      bytes.insert(open + 2, " /Parent 2 0 R");
    }
  }
  std::size_t catalogOffset = 0;
  if (first) {
    catalogOffset = written_.fileBytes + bytes.size();
    bytes.append("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
  }
  const std::size_t treeOffset = written_.fileBytes + bytes.size();
  bytes.append("2 0 obj\n<< /Type /Pages /Kids [");
  for (const int tree : next.jobTrees) {
    // Appended piece by piece: g++ 12 warns (-Wrestrict, a false positive) on " " + to_string.
    bytes.push_back(' ');
    bytes.append(std::to_string(tree));
    bytes.append(" 0 R");
  }
  bytes.append(" ] /Count " + std::to_string(next.pageCount) + " >>\nendobj\n");

  const std::size_t xrefOffset = written_.fileBytes + bytes.size();
  bytes.append("xref\n0 ");
  if (first) {
    bytes.append(std::to_string(next.nextObject) + "\n0000000000 65535 f \n");
    bytes.append(xrefEntry(catalogOffset));
    bytes.append(xrefEntry(treeOffset));
  } else {
    bytes.append("1\n0000000000 65535 f \n2 1\n");
    bytes.append(xrefEntry(treeOffset));
    bytes.append(std::to_string(written_.nextObject) + " " + std::to_string(offsets.size()) + "\n");
  }
  for (const std::size_t offset : offsets) bytes.append(xrefEntry(offset));
  bytes.append("trailer\n<< /Size " + std::to_string(next.nextObject) + " /Root 1 0 R");
  if (next.infoObject != 0) bytes.append(" /Info " + std::to_string(next.infoObject) + " 0 R");
  if (!first) bytes.append(" /Prev " + std::to_string(written_.lastXref));
  bytes.append(" >>\nstartxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n");

  next.lastXref = xrefOffset;
  next.fileBytes = written_.fileBytes + bytes.size();
  pending_ = std::move(next);
  return std::nullopt;
}

void IncrementalPdf::revisionWritten() {
  if (pending_) written_ = std::move(*pending_);
  pending_.reset();
}

}  // namespace print

#!/usr/bin/env bash
# usage: batch_datasheet.sh BINARY
# `orifice batch --report DIR --report-format datasheet` on datasheet/index.csv (1991 and 2003,
# liquid and gas, bore, flow and dp, steam by IAPWS-IF97, a nozzle, and a row that fails) writes
# one A4 page per solved row and none for the failed row; read back with pdftotext, each sheet
# holds every label, the index's service text where it has one, and the row's figures in the
# row's units as the sheet rounds them; every font is embedded; the solved value is marked once; a
# dashed part of the chart is labelled; a dash for a missing figure never stands without its
# reason; with SOURCE_DATE_EPOCH two runs write the same bytes, dated that day, one with the
# sheets made on four threads at once (each row a part of its own), one on one thread; and so do
# runs of many rows at -j 1, 4 and 15 (each job but the first with a renderer process of its
# own), data sheets and the dialogue's reports as PDFs alike, their outputs the same. A row of texts
# far too long for their boxes (a 10,000-character TAG, a long job, fluid and service) still
# gives one page with every block and the chart, the title on one line cut with an ellipsis, and
# the whole TAG in the CSV. Needs poppler-utils, DejaVu Sans and IPAGothic; without them it is
# skipped (exit 77), except in CI.
set -uo pipefail
binary=$(realpath "$1"); here=$(dirname "$(realpath "$0")")
if ! command -v pdftotext pdffonts pdfinfo > /dev/null || [ -z "$(fc-list IPAGothic 2>/dev/null)" ] ||
   [ -z "$(fc-list 'DejaVu Sans' 2>/dev/null)" ]; then
  echo "needs poppler-utils, fonts-dejavu-core and fonts-ipafont-gothic"
  [ "${CI-}" = true ] && exit 1
  exit 77
fi
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0
# A sanitizer's options (LSAN_OPTIONS, TSAN_OPTIONS) reach the program.
sanitizers=(${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} ${TSAN_OPTIONS:+TSAN_OPTIONS="$TSAN_OPTIONS"})
run() {  # run FOLDER JOBS: the sheets of the fixture into $work/FOLDER, the output into FOLDER.csv
  env -i "${sanitizers[@]}" PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 \
    SOURCE_DATE_EPOCH=1700000000 ORIFICE_BATCH_CHUNK_BYTES=1 "$binary" batch --jobs "$2" \
    --report "$work/$1" --report-format datasheet -o "$work/$1.csv" "$here/datasheet/index.csv" \
    2> "$work/$1.err"
}
run a 4; status=$?
[ "$status" = 1 ] || { echo "exit status $status, not 1 (one row fails)"; fail=1; }
grep -q '1 of 7 rows failed' "$work/a.err" || { echo "standard error:"; cat "$work/a.err"; fail=1; }
expected_files="000001-FT-101.pdf 000002-FT-401.pdf 000003-FT-403.pdf 000004-FT-404.pdf 000005-FT-503.pdf 000006-FE-501.pdf"
[ "$(cd "$work/a" && echo $(ls))" = "$expected_files" ] ||
  { echo "files: [$(cd "$work/a" && echo $(ls))], not [$expected_files]"; fail=1; }

# Every sheet's labels.
labels=("Identification" "TAG No." "Job No." "Fluid" "Date" "2023-11-14" "Program" "orifice "
  "Standard" "Solved for" "Status" "Process conditions" "row's unit" "SI" "Maximum flow"
  "Average flow" "Upstream pressure" "Temperature" "Density" "Viscosity" "Phase, properties"
  "Element" "at 20 DEG-C" "Primary device" "Pressure taps" "Pipe material" "Pipe inner diameter D"
  "Diameter ratio beta" "Results" "Discharge coefficient C" "Velocity of approach factor E"
  "Expansibility factor epsilon" "Flow coefficient alpha = C E" "Reynolds number at maximum flow"
  "Reynolds number at average flow" "Differential pressure at" "Pressure loss at maximum flow"
  "Limits of use" "bound" "Warnings and notes"
  "Differential pressure and pressure loss against flow" "differential pressure" "pressure loss"
  "outside the limits of use")
# Each sheet's own texts: identification, the row's figures in its units, its limits.
declare -A values
values[000001-FT-101.pdf]="冷却水|Service|CW-3 cooler inlet|J-2026-001|ISO 5167-1:1991|the bore d at 20 DEG-C|120 m3/h|0.0333333 m3/s|80 m3/h|5 kgf/cm2G|80 DEG-C|353.15 K|990 kg/m3|0.8 cP|0.0008 Pa.s|flange taps|SS41P|SUS304|150.000 mm|150.102 mm|95.223 mm|95.322 mm|0.63505|0.60733|1.09281|1.00000|0.66369|350220|233480|2500 mmH2O|1444.28 mmH2O|50 to 760 mm|0.2 to 0.75|76273 to 1E8|Flow (m3/h)|Differential pressure (mmH2O)"
values[000002-FT-401.pdf]="ISO 5167-2:2003|the maximum flow at the differential pressure|7.92992 kg/s|1.1 mPa.s|D and D/2 taps|50.000 mm|73.660 mm|0.67879|0.61500|124610|17 kPa|9.07056 kPa|0.632 %|at least 7373|Flow (kg/s)|Differential pressure (kPa)"
values[000003-FT-403.pdf]="NATURAL GAS|ISO 5167-1:1991|36000 Nm3/h|7.8 kg/s|0.78 kg/Nm3|40 barA|4000 kPa abs|1.3|94.892|0.47449|0.99589|4142027|50 kPa|Pressure ratio p2/p1|at least 0.75|0.98750|Flow (Nm3/h)"
values[000004-FT-404.pdf]="the differential pressure at the maximum flow|0.11 kg/s|1.2 barA|corner taps|30.000 mm|0.30000|0.92952|77809|32.1356 kPa|28.8326 kPa|warning|pressure ratio p2/p1 below 0.75|0.73220|outside|outside the limits of use: p2/p1"
values[000005-FT-503.pdf]="MAIN STEAM|60 t/h|50 t/h|40 barG|400 DEG-C|13.9846 kg/m3|0.0244028 cP|gas, IAPWS-IF97, region 2|163.259 mm|164.344 mm|3455418|2879515|34.6351 kPa|0.0332 %"
values[000006-FE-501.pdf]="BOILER FEED WATER|boiler feed pump discharge|ISA 1932 nozzle|ISO 5167-3:2003|the throat d at 20 DEG-C|Throat d|Element material|89.749 mm|250 m3/h|60 barA|0.96233|0.8 %|0.3 to 0.8|20000 to 1E7"
for f in $expected_files; do
  [ -f "$work/a/$f" ] || continue
  text=$(pdftotext "$work/a/$f" - 2>/dev/null)
  IFS='|' read -ra own <<< "${values[$f]}"
  for wanted in "${labels[@]}" "${own[@]}"; do
    grep -qF -- "$wanted" <<< "$text" || { echo "$f: no \"$wanted\""; fail=1; }
  done
  [ "$(grep -cx 'solved' <<< "$text")" = 1 ] || { echo "$f: \"solved\" not once"; fail=1; }
  grep -qx -- '—' <<< "$text" && { echo "$f: a dash without its reason"; fail=1; }
  info=$(pdfinfo "$work/a/$f" 2>/dev/null)
  grep -q '^Pages: *1$' <<< "$info" || { echo "$f: not one page"; fail=1; }
  grep -q '^Page size: *595.276 x 841.89 pts (A4)' <<< "$info" || { echo "$f: not A4"; fail=1; }
  grep -q '^CreationDate: *Tue Nov 14 22:13:20 2023 UTC' <<< "$info" ||
    { echo "$f: not dated by SOURCE_DATE_EPOCH"; fail=1; }
  fonts=$(pdffonts "$work/a/$f" 2>/dev/null)
  awk 'NR > 2 && $(NF-4) != "yes" { bad = 1 } END { exit bad }' <<< "$fonts" ||
    { echo "$f: a font is not embedded"; echo "$fonts"; fail=1; }
  grep -q 'DejaVuSans' <<< "$fonts" || { echo "$f: not set in DejaVu Sans"; fail=1; }
done
grep -q 'IPAGothic' <<< "$(pdffonts "$work/a/000001-FT-101.pdf" 2>/dev/null)" ||
  { echo "000001-FT-101.pdf: the Japanese fluid is not set in IPAGothic"; fail=1; }
run b 1
diff -r "$work/a" "$work/b" > /dev/null ||
  { echo "SOURCE_DATE_EPOCH: two runs differ (four threads, one thread)"; fail=1; }

# Many rows: the fixture's again and again, each TAG its own; with --report-format pdf the 1991
# liquid rows have the dialogue's report, the others a data sheet, from the same renderers.
awk -F, -v OFS=, 'NR == 1 { print; next } { row[++k] = $0 }
  END { for (i = 0; i < 280; i++) { $0 = row[i % k + 1]; $1 = $1 "-" i; print } }' \
  "$here/datasheet/index.csv" > "$work/many.csv"
for format in datasheet pdf; do
  for jobs in 1 4 15; do
    env -i "${sanitizers[@]}" PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 \
      SOURCE_DATE_EPOCH=1700000000 "$binary" batch --jobs "$jobs" --report "$work/$format-$jobs" \
      --report-format "$format" -o "$work/$format-$jobs.csv" "$work/many.csv" \
      2> "$work/$format-$jobs.err"
    echo $? > "$work/$format-$jobs.status"
  done
  [ "$(ls "$work/$format-1" | wc -l)" = 240 ] ||
    { echo "$format: $(ls "$work/$format-1" | wc -l) files at -j 1, not 240"; fail=1; }
  for jobs in 4 15; do
    for what in "" .csv .err .status; do
      diff -r "$work/$format-1$what" "$work/$format-$jobs$what" > /dev/null ||
        { echo "$format: -j $jobs differs from -j 1 ($format-$jobs$what)"; fail=1; }
    done
  done
done
grep -q '^Title: *FT-101-0$' <<< "$(pdfinfo "$work/pdf-1/000001-FT-101-0.pdf" 2>/dev/null)" ||
  { echo "pdf: 000001-FT-101-0.pdf is not the dialogue's report"; fail=1; }

# Texts far too long for their boxes.
repeat() { local out=; for ((i = 0; i < $1; i++)); do out+=$2; done; printf '%s' "$out"; }
tag=$(repeat 1000 FT-1234567)
{ echo "tag,job,fluid,service,taps,flow_max,flow_avg,density,temperature,pressure,viscosity,pipe_material,pipe_id,plate_material,dp"
  echo "$tag,$(repeat 500 'J-2026-0001 '),$(repeat 2000 冷却水),\"$(repeat 300 'cooling water return, ')\",flange,120,80,990,80,5,0.8,SS41P,150,SUS304,2500"
} > "$work/long.csv"
env -i "${sanitizers[@]}" PATH=/usr/bin:/bin HOME="$work" LC_ALL=C.UTF-8 \
  SOURCE_DATE_EPOCH=1700000000 "$binary" batch --report "$work/long" --report-format datasheet \
  -o "$work/long-out.csv" "$work/long.csv" 2> "$work/long.err" ||
  { echo "long texts: exit status $?"; cat "$work/long.err"; fail=1; }
sheet=$(ls "$work/long"/*.pdf 2>/dev/null | head -1)
if [ -z "$sheet" ]; then
  echo "long texts: no sheet"; fail=1
else
  grep -q '^Pages: *1$' <<< "$(pdfinfo "$sheet" 2>/dev/null)" || { echo "long texts: not one page"; fail=1; }
  text=$(pdftotext "$sheet" - 2>/dev/null)
  for wanted in Identification "Process conditions" Element Results "Limits of use" \
    "Warnings and notes" "Differential pressure and pressure loss against flow" "Flow (m3/h)" \
    "Differential pressure (mmH2O)" "95.223 mm"; do
    grep -qF -- "$wanted" <<< "$text" || { echo "long texts: no \"$wanted\""; fail=1; }
  done
  title=$(head -1 <<< "$text")
  [[ $title == "Flow element data sheet"*" FT-1234567"*"…" ]] ||
    { echo "long texts: the title is not one line cut with an ellipsis: ${title:0:100}"; fail=1; }
  [ "$(grep -c 'FT-1234567' <<< "$text")" -le 5 ] || { echo "long texts: the TAG fills the sheet"; fail=1; }
fi
awk -F, -v tag="$tag" 'NR == 2 { exit $1 != tag }' "$work/long-out.csv" ||
  { echo "long texts: the CSV does not hold the whole TAG"; fail=1; }
exit $fail

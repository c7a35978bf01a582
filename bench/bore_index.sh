# Sourced by the batch benchmarks (bash): generate N FILE writes an index of N bore rows with
# all four tap types, both flow units, every material and a spread of sizes and fluids.
generate() {  # N FILE: an index of N bore rows
  awk -v n="$1" 'BEGIN {
    split("corner,d-and-d/2,flange,vena-contracta", taps, ",")
    print "tag,solve,taps,flow_max,flow_avg,flow_unit,density,temperature,pressure,viscosity,pipe_material,pipe_id,plate_material,dp,bore"
    for (i = 0; i < n; i++) {
      unit = (int(i / 4) % 2) ? "t/h" : "m3/h"
      pipe = 80 + (i * 7) % 400
      flow = pipe * pipe / 250 * (0.5 + (i % 13) / 13)
      printf "FT-%07d,bore,%s,%.2f,%.2f,%s,%.1f,%.1f,5,%.3f,%d,%.1f,%d,%d,\n", i, taps[i % 4 + 1],
             flow, flow * 0.7, unit, 900 + i % 100, 20 + i % 200, 0.3 + (i % 17) / 10,
             i % 9 + 1, pipe, (i + 4) % 9 + 1, 1000 + (i % 50) * 200
    }
  }' > "$2"
}

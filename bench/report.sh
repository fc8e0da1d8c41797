# The report's arithmetic, shared by bench/run and bench/win32/run (sourced):
# each measurement file holds one line of key=value pairs per run.

# field FILE KEY: the values of KEY, one a line.
field() {
    grep -o "\\b$2=[-0-9.]*" "$1" | cut -d= -f2
}

median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "nan"; exit }
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

range() {
    sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s–%s", lo, hi }'
}

# row LABEL UNIT FILE-OURS FILE-FLOOR KEY TARGET-KIND TARGET-TEXT
#   TARGET-KIND: ratio:<max> (ours/floor at most max), plus:<kb> (ours-floor at
#   most kb), le (ours at most floor's)
row() {
    local label=$1 unit=$2 fo=$3 ff=$4 key=$5 kind=$6 text=$7
    local mo mf ro rf
    mo=$(field "$fo" "$key" | median)
    mf=$(field "$ff" "$key" | median)
    ro=$(field "$fo" "$key" | range)
    rf=$(field "$ff" "$key" | range)
    awk -v label="$label" -v unit="$unit" -v mo="$mo" -v mf="$mf" -v ro="$ro" -v rf="$rf" \
        -v kind="$kind" -v text="$text" 'BEGIN {
        ratio = (mf > 0) ? sprintf("%.2f", mo / mf) : (mo == 0 ? "1.00 (both 0)" : "— (floor 0)")
        split(kind, k, ":")
        if (k[1] == "ratio") met = (mf > 0 && mo / mf <= k[2]) || mo == mf
        else if (k[1] == "plus") met = (mo - mf <= k[2])
        else if (k[1] == "none") met = -1
        else met = (mo <= mf)
        printf "| %s | %s %s (%s) | %s %s (%s) | %s | %s | %s |\n",
            label, mo, unit, ro, mf, unit, rf, ratio, text,
            met < 0 ? "—" : met ? "yes" : "**no**"
    }'
}

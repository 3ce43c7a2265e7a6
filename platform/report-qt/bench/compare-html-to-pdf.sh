#!/usr/bin/env bash
# The benchmark's listing beside an HTML-to-PDF peer: the same rows as an
# HTML table through Debian's wkhtmltopdf, then ours, time and peak memory
# side by side with the ratios (seconds are wall time; CPU seconds count
# every thread). Installs the peer when it is missing (run
# it by hand, never in CI).
#   compare-html-to-pdf.sh <build dir> [rows...]      (default 10000 100000)
set -euo pipefail
source "$(dirname "$0")/peer.sh"
peer_begin report_qt_bench "$@"

printf '%8s | %10s %8s %9s | %10s %8s %9s | %7s %7s\n' rows "peer s" "peer cpu" "peer MB" "ours s" "ours cpu" "ours MB" "time x" "mem x"
for n in "${rows[@]}"; do
  /usr/bin/python3 - "$n" > "$work/listing.html" <<'PY'
import sys
n = int(sys.argv[1])
print('<html><head><meta charset="utf-8"><style>body{font-family:Tahoma;font-size:8pt}'
      'td{padding:0 4px}thead{display:table-header-group}</style></head><body>'
      '<h3>Listagem de Produtos</h3><table><thead><tr><th>Código</th><th>Descrição</th>'
      '<th>Un.</th><th>Quantidade</th><th>Valor</th></tr></thead><tbody>')
for i in range(1, n + 1):
    q = f"{(i % 97) * 1.5:,.3f}".replace(',', '_').replace('.', ',').replace('_', '.')
    v = f"{i * 12.34:,.2f}".replace(',', '_').replace('.', ',').replace('_', '.')
    u = 'UN' if i % 3 else 'CX'
    print(f'<tr><td>{i:06d}</td><td>Produto de demonstração nº {i}</td><td>{u}</td>'
          f'<td align="right">{q}</td><td align="right">{v}</td></tr>')
print('</tbody></table></body></html>')
PY
  read -r peer_s peer_kb peer_cpu < <(measure wkhtmltopdf -q --footer-right 'Página [page] de [topage]' \
                                     "$work/listing.html" "$work/peer.pdf")
  read -r ours_s ours_kb ours_cpu < <(measure "$bench" --listing "$n" "$work/ours.pdf")
  awk -v n="$n" -v ps="$peer_s" -v pk="$peer_kb" -v pc="$peer_cpu" -v os="$ours_s" -v ok="$ours_kb" -v oc="$ours_cpu" 'BEGIN {
    printf "%8d | %10.2f %8.2f %9.1f | %10.2f %8.2f %9.1f | %6.1fx %6.1fx\n", n, ps, pc, pk/1024, os, oc, ok/1024,
           (os > 0 ? ps/os : 0), (ok > 0 ? pk/ok : 0) }'
done

#!/usr/bin/env bash
# Receivables by client, analytic, beside an HTML-to-PDF peer: the same
# titles (20 per client, the same values) as an HTML table with a group
# header and a "Qtd Titulo" footer per client and the report's totals,
# through Debian's wkhtmltopdf, then ours; time and peak memory side by side
# with the ratios; ours twice, the rows streamed and made into a collection
# first ("coll"), and BASE_BUILD=<another build> adds that tree's benchmark
# ("base": the same report, its own way) in the same run. Ours reads the
# titles from the database: the script starts a throwaway cluster of its own
# (stopped at the end) unless PG_CLUSTER_ENV names one; ours' seconds are
# the report's, not the filling of its database. Installs the peer when it
# is missing (run it by hand, never in CI).
#   compare-html-to-pdf.sh <build dir> [titles...]    (default 10000 100000)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../platform/report-qt/bench/peer.sh"
peer_begin Gastiq_financeiro_bench "$@"
if [[ -z ${PG_CLUSTER_ENV:-} ]]; then
  bash "$here/../../../testsupport/pg_cluster.sh" start "$work/pg" "$here/../../../db" >/dev/null
  export PG_CLUSTER_ENV=$work/pg/cluster.env
  trap 'bash "$here/../../../testsupport/pg_cluster.sh" stop "$work/pg" >/dev/null; rm -rf "$work"' EXIT
fi
# ours' own seconds and peak kB (the child's ru_maxrss, as /usr/bin/time reads it)
ours() {
  local out
  out=$(/usr/bin/time -f '%M' -o "$work/time" "$@")
  awk -v kb="$(cat "$work/time")" '{ print $2, $4, kb }' <<<"$out"
}

printf '%8s | %10s %9s | %10s %9s %6s | %7s %7s | %8s %8s | %8s %8s\n' titles "peer s" "peer MB" "ours s" \
  "ours MB" pages "time x" "mem x" "coll s" "coll MB" "base s" "base MB"
for n in "${rows[@]}"; do
  /usr/bin/python3 - "$n" > "$work/relatorio.html" <<'PY'
import sys
n = int(sys.argv[1])
def br(v):
    return f"{v:,.2f}".replace(',', '_').replace('.', ',').replace('_', '.')
print('<html><head><meta charset="utf-8"><style>body{font-family:Arial;font-size:7pt}'
      'td,th{padding:0 3px}thead{display:table-header-group}tr{page-break-inside:avoid}'
      '.g td{font-weight:bold;border-top:1px solid #000}.f td{font-weight:bold}</style></head><body>'
      '<h3>LOJA EXEMPLO LTDA - SAO PAULO</h3><h3>Contas a Receber por Cliente - Analítico</h3>'
      '<p>Período: 01/03/2024 A 31/03/2024 &nbsp; Pendentes</p><table><thead><tr><th>Documento</th>'
      '<th>Nº Doc.</th><th>Emissão</th><th>Vencimento</th><th>Valor</th><th>Juros</th>'
      '<th>Total</th><th>Status</th></tr></thead><tbody>')
tot = juros = total = 0.0
qtd = 0
sub = None
def rodape():
    v, j, t, q = sub
    print(f'<tr class="f"><td colspan="3">Qtd Titulo: {q:04d}</td><td></td><td align="right">{br(v)}</td>'
          f'<td align="right">{br(j)}</td><td align="right">{br(t)}</td><td></td></tr>')
for i in range(1, n + 1):
    cliente = (i - 1) // 20 + 1
    if (i - 1) % 20 == 0:
        if sub: rodape()
        sub = [0.0, 0.0, 0.0, 0]
        print(f'<tr class="g"><td colspan="4">{cliente} - CLIENTE {100000 + cliente}</td>'
              '<td colspan="2">12.345.678/0001-99</td><td colspan="2">(11)3333-4444</td></tr>')
    v = 100 + i % 900; j = 0.0; t = v + j
    sub[0] += v; sub[1] += j; sub[2] += t; sub[3] += 1
    tot += v; juros += j; total += t; qtd += 1
    print(f'<tr><td>BOLETO</td><td>D{i}</td><td>01/03/2024</td><td>31/03/2024</td>'
          f'<td align="right">{br(v)}</td><td align="right">{br(j)}</td><td align="right">{br(t)}</td>'
          '<td>Pendentes</td></tr>')
if sub: rodape()
print(f'<tr class="f"><td colspan="3">Total Geral: {qtd}</td><td></td><td align="right">{br(tot)}</td>'
      f'<td align="right">{br(juros)}</td><td align="right">{br(total)}</td><td></td></tr>')
print('</tbody></table></body></html>')
PY
  read -r peer_s peer_kb _ < <(measure wkhtmltopdf -q --footer-right 'Página [page] de [topage]' \
                                     "$work/relatorio.html" "$work/peer.pdf")
  read -r pages ours_s ours_kb < <(ours "$bench" --cliente "$n" "$work/ours.pdf")
  pdftotext "$work/ours.pdf" "$work/ours.txt"
  last=$(grep -c 'Qtd Titulo' "$work/ours.txt" || true)
  read -r _ coll_s coll_kb < <(ours "$bench" --cliente "$n" "$work/coll.pdf" --colecao)
  base_s=0 base_kb=0
  if [[ -n ${BASE_BUILD:-} ]]; then
    read -r _ base_s base_kb < <(LD_LIBRARY_PATH=$BASE_BUILD/lib ours "$BASE_BUILD/bin/Gastiq_financeiro_bench" \
                                   --cliente "$n" "$work/base.pdf")
  fi
  awk -v n="$n" -v ps="$peer_s" -v pk="$peer_kb" -v os="$ours_s" -v ok="$ours_kb" -v pg="$pages" \
      -v cs="$coll_s" -v ck="$coll_kb" -v bs="$base_s" -v bk="$base_kb" 'BEGIN {
    printf "%8d | %10.2f %9.1f | %10.2f %9.1f %6d | %6.1fx %6.1fx | %8.2f %8.1f | %8.2f %8.1f\n", n, ps, pk/1024,
           os, ok/1024, pg, (os > 0 ? ps/os : 0), (ok > 0 ? pk/ok : 0), cs, ck/1024, bs, bk/1024 }'
  echo "         ours.pdf: $(pdfinfo "$work/ours.pdf" | awk '/^Pages/ {print $2}') pages read back, $last group footers," \
       "last title $(grep -o "D$n\b" "$work/ours.txt" | tail -1)"
done

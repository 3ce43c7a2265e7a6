// The receivables and payables reports: each row of the report's statement
// made one report row, the interest and fine of the open receivables, the
// payment lines of the settled ones, the totals; and the receivables split
// by product group.

#include <mappers/relatorios/financeiro/cMapRelatoriosFinanceiro.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/financeiro/cMapFinanceiro.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>

#include <domain/financeiro/cDPConsultasFinanceiro.h>
#include <domain/financeiro/cDPFinanceiroRelatorio.h>
#include <domain/financeiro/cDPRelatorioFinanceiro.h>
#include <domain/financeiro/dtoRelFinanceiroGrupoProduto.h>
#include <domain/relatorios/cDPFinRelatorioTotalizadores.h>

#include <core/TextoJunto.h>
#include <core/cUtlPessoa.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>

#include <optional>

// Registers the class under its programmatic name, by which COM clients create it. The name is
// part of the interface: changing it breaks whoever creates the object by text.
COM_REGISTER_CLASS(cMapRelatoriosFinanceiro, "Jarnel.cMapRelatoriosFinanceiro");

namespace {

constexpr int32_t kCreditoCliente = 12;  // the document type that never bears interest

// Counts whole days, with the time of day cut from the due date. A title due on 1 March gives 9 on
// 10 March, 0 on its own due date and a negative number before it, so callers test for a value
// above zero.
int64_t DiasDeAtraso(const rt::Date& vencimento) {
    return rt::DateDiff("d", vencimento.DatePart(), rt::Today());
}

// Unlike campo::Data, which gives a date to calculate with, this gives the short text that the
// report row shows.
std::string Data(ado::Recordset& rs, std::string_view coluna) {
    return DataCurta(campo::Data(rs, coluna));
}

// ValorTotal of an open receivable already includes its interest, so ValorJuros is not added to
// TotalBruto again. Client credits arrive with negative title and total and so reduce the sums.
// Quantidade counts report rows: in a grouped report that is the number of groups, not of titles.
void Soma(cDPFinRelatorioTotalizadores& t, const cDPFinanceiroRelatorio& l) {
    t.TotalJuros += l.ValorJuros;
    t.TotalTitulo += l.ValorTitulo;
    t.TotalDesconto += l.ValorDesconto;
    t.TotalBruto += l.ValorTotal;
    t.Quantidade += 1;
}

}  // namespace

cMapRelatoriosFinanceiro::cMapRelatoriosFinanceiro() : cMapeador("cMapRelatoriosFinanceiro", Nivel::Nenhum) {}

rt::Currency cMapRelatoriosFinanceiro::CalculaJurosCompostos(int32_t Dias, rt::Currency juros, rt::Currency valor,
                                                             uint8_t xopcao) {
    return Protege("CalculaJurosCompostos", rt::Currency(),
                   [&] { return Utl().CalculaJurosCompostos(Dias, juros, valor, xopcao); });
}

// ------------------------------------------------------------ receivables

cMapRelatoriosFinanceiro::ConfiguracaoJuros cMapRelatoriosFinanceiro::LeConfiguracaoJuros() {
    // This is the value for a failed reading. Mode -1 matches no case in CalculaJuros, so the
    // report goes on with neither interest nor fine.
    ConfiguracaoJuros semJuros;
    semJuros.modo = -1;
    return Protege("CalculaJuros", semJuros, [&] {
        ConfiguracaoJuros c;  // no row: simple interest at 0 % with no fine
        auto rs = Gerente().AbreConsulta(
            "SELECT juros_composto, juros_carteira, multa FROM dados_impressora WHERE fk_empresa = " +
                std::to_string(EmpresaLogada()),
            1);
        // The settings belong to the logged-in store. One reading serves the whole report, and the
        // client's own rates, which come with each title, are weighed later in CalculaJuros.
        if (!rs->Eof()) {
            c.modo = campo::Longo(*rs, "juros_composto");
            c.taxa = campo::Moeda(*rs, "juros_carteira");
            c.multa = campo::Moeda(*rs, "multa");
        }
        rs->Close();  // the manager's one recordset, which the report's query takes next
        return c;
    });
}

// Returns interest and fine together, without the balance. With a balance of 200, 3 % a month, a
// fine of 2 % and 10 days late, simple interest is 200 x 10 x 0.1 / 100 = 2 and the fine is 4, so
// the result is 6. On failure it returns 0, like a title that is not late.
double cMapRelatoriosFinanceiro::CalculaJuros(const rt::Date& vencimento, int32_t tipoDocumento, double multaCliente,
                                              double jurosCliente, double saldo, const ConfiguracaoJuros& config) {
    return Protege("CalculaJuros", 0.0, [&]() -> double {
        double taxa = config.taxa.ToDouble(), multa = config.multa.ToDouble();
        // A client's rate or fine above zero replaces the store's, each on its own. Zero on the
        // client means "use the store's" and does not exempt the client.
        if (jurosCliente > 0) taxa = jurosCliente;
        if (multaCliente > 0) multa = multaCliente;
        // A title its program wrote without a due date is not late: it
        // charges nothing and the report goes on.
        if (vencimento.IsZero()) return 0.0;
        const int64_t dias = DiasDeAtraso(vencimento);
        // A title due today has 0 days and is charged nothing, not even the fine. This return must
        // stay ahead of the fine, which does not depend on the number of days.
        if (dias <= 0 || tipoDocumento == kCreditoCliente) return 0.0;
        // The fine is charged once, however late.
        const double valorMulta = rt::RoundHalfAway(saldo * multa / 100, 3);
        // Modes 0 and 2 are simple interest, 1 and 3 compound. Any other mode gives 0 and drops
        // the fine too, which is what the -1 of a failed reading relies on.
        switch (config.modo) {
            case 0:
            case 2:
                // The rate is per month and is divided by 30 for a day, whatever the length of the
                // month. The result keeps three decimals, while the compound case rounds to two.
                return rt::RoundHalfAway(saldo * dias * (taxa / 30) / 100, 3) + valorMulta;
            case 1:
            case 3: {
                // The daily rate as an amount of four decimals.
                const rt::Currency diaria = rt::Currency::FromDouble(taxa / 30);
                // With 2 % a month the daily rate passed here is 0.0667. Compounding works on that
                // rounded rate, so using the full fraction would change the amounts of long
                // delays.
                const rt::Currency montante =
                    Utl().CalculaJurosCompostos(static_cast<int32_t>(dias), diaria, rt::Currency::FromDouble(saldo), 0);
                // The compounded amount includes the balance, so the balance is taken off to leave
                // the charge alone. The fine is added before the rounding to two decimals.
                return rt::RoundHalfAway(montante.ToDouble() + valorMulta - saldo, 2);
            }
            default:
                return 0.0;
        }
    });
}

bool cMapRelatoriosFinanceiro::PreencheReceber(ado::Recordset& rs, const cDPConsultasFinanceiro& f,
                                               cDPFinanceiroRelatorio& l, const ConfiguracaoJuros* config,
                                               std::unique_ptr<cMapFinanceiro>& pagamentos, bool adiante) {
    // Turns one record into one report row. With adiante it returns false, before touching the
    // row, when the row must be made later on the reading side; without adiante it always fills
    // the row and returns true.
    const bool aberto = f.Status == "Pendentes";
    // Grouped rows are read from their columns alone, with no interest and no payment lines to
    // fetch, so they can all be made ahead.
    if (adiante && !Agrupado(f)) {
        // The payment lines of a settled title come from a further call to another mapper, so such
        // a title is left to the reading side.
        if (!aberto && f.DadosPagamento) return false;
        if (aberto) {
            rt::Date vencimento = campo::Data(rs, "data_prorrogado");
            if (vencimento.IsZero()) vencimento = campo::Data(rs, "data_do_vencimento");
            // An open title is made ahead only with simple interest and a known due date. Compound
            // modes, missing settings and titles with neither date go to the reading side. This
            // choice of date must match the one used below to fill the row.
            if (vencimento.IsZero() || !config || config->modo == 1 || config->modo == 3) return false;
        }
    }
    if (Agrupado(f)) {
        // Only the field that names the group is filled, and the others keep their initial values.
        // A type outside these four leaves the row with its figures and no label.
        if (f.tipo == "Data")
            l.Emissao = Data(rs, "data_de_emissao");
        else if (f.tipo == "Cliente") {
            l.Cliente = campo::Texto(rs, "nome_do_cliente");
            l.CodigoCliente = campo::Longo(rs, "codigo_do_cliente");
        } else if (f.tipo == "Ponto Locação")
            l.Empresa = campo::Texto(rs, "nome_empresa");
        else if (f.tipo == "Tipo Documento")
            l.Documento = campo::Texto(rs, "nome_documento");
        // Open titles sum what is still owed, as the per-title rows show
        // it: a partly paid title counts with its balance, not its face
        // value. Settled titles sum what was due less what is left.
        l.ValorTitulo = campo::Duplo(rs, aberto ? "Saldo" : "SubTotal");
        // In a grouped row this field carries the number of titles in the group, not a document
        // number.
        l.NumeroDocumento = campo::Texto(rs, "QtdTitulo");
        if (!aberto) {
            l.ValorDesconto = campo::Duplo(rs, "valor_desconto");
            l.ValorJuros = campo::Duplo(rs, "valor_juros");
            l.ValorTotal = campo::Duplo(rs, "valor_pago");
        } else {
            // No interest is worked out for grouped open titles, and the caller does not even read
            // the settings for them.
            l.ValorTotal = l.ValorTitulo + l.ValorJuros;
        }
    } else {
        cUtlPessoa pessoa;
        l.Banco = campo::Texto(rs, "codigo_portador");
        l.Identificador = campo::Longo(rs, "numero_do_documento");
        l.NumeroDocumento = campo::Texto(rs, "numero_da_duplicata");
        l.CodigoCliente = campo::Longo(rs, "codigo_do_cliente");
        l.Telefone = Utl().FormataTelefone(rt::CStr(Utl().TrataNulos(rs("Telefone"), false)), 2);
        l.Cliente = campo::Texto(rs, "nome_do_cliente");
        l.Emissao = Data(rs, "data_de_emissao");
        l.CpfCnpj = pessoa.RetornaCpfCnpjFormatado(rt::CStr(Utl().TrataNulos(rs("cgc"), false)));
        l.Ponto = campo::Texto(rs, "nome_empresa");
        l.Documento = campo::Texto(rs, "nome_do_documento");
        if (aberto) {
            // An extended date takes the place of the original one both for the date shown and for
            // the delay. A title due on 1 March and extended to 20 March is first late on 21
            // March.
            rt::Date vencimento = campo::Data(rs, "data_prorrogado");
            if (vencimento.IsZero()) vencimento = campo::Data(rs, "data_do_vencimento");
            l.Vencimento = DataCurta(vencimento);
            l.ValorTitulo = campo::Duplo(rs, "saldo");
            l.Nota = rt::CLng(Utl().TrataNulos(rs("numero_da_nf"), false));
            // The balance stored in ValorTitulo just above is the base of the interest, so it must
            // be set first. The fine goes before the rate in the arguments; both are double, so
            // the compiler would not notice them swapped.
            l.ValorJuros = CalculaJuros(vencimento, campo::Longo(rs, "tipo_de_documento"),
                                        rt::CDbl(Utl().TrataNulos(rs("multa"), false)),
                                        rt::CDbl(Utl().TrataNulos(rs("juros"), false)), l.ValorTitulo, *config);
            l.ValorTotal = l.ValorTitulo + l.ValorJuros;
        } else {
            l.Vencimento = Data(rs, "data_do_vencimento");
            l.ValorTitulo = campo::Duplo(rs, "Valor_do_vencimento");
            const rt::Variant nota = rs("numero_nf");
            // A settled title can carry a note number that is not numeric. It becomes 0 instead of
            // stopping the report with a conversion error.
            l.Nota = rt::IsNumeric(nota) ? rt::CLng(nota) : 0;
            l.ValorJuros = campo::Duplo(rs, "valor_dos_juros");
            l.ValorDesconto = campo::Duplo(rs, "desconto");
            l.Baixa = Data(rs, "data_do_pagamento");
            l.ValorTotal = campo::Duplo(rs, "valor_pago");
            if (f.DadosPagamento) {
                // The mapper is created for the first title that needs it and stays with the
                // caller, so later rows reuse it. A report without payment data never creates it.
                if (!pagamentos) pagamentos = std::make_unique<cMapFinanceiro>();
                bool receber = true;
                if (auto linhas =
                        pagamentos->ObtemDadosPagamento(l.Identificador, campo::Longo(rs, "empresa"),
                                                        campo::Data(rs, "data_do_pagamento"), receber))
                    l.ColecaoDadosPagamento(linhas);
            }
        }
        // A client credit counts against the receivables, so title and total turn negative: 100
        // becomes -100 and Soma takes it off. The sign changes after the interest and the total
        // are worked out, which need the positive balance. Interest and discount keep their sign.
        if (campo::Logico(rs, "CreditoCliente")) {
            l.ValorTitulo = -l.ValorTitulo;
            l.ValorTotal = -l.ValorTotal;
        }
    }
    // Read for grouped and per-title rows alike, so both forms of the statement need this column.
    l.Observacoes = campo::Texto(rs, "observacoes");
    l.Status = f.Status;
    return true;
}

// Returns before the rows are read: the result holds a list that makes them on demand. Its totals
// grow as rows are handed over and are complete only after the last one, so they must not be read
// before the list.
std::shared_ptr<cDPRelatorioFinanceiro> cMapRelatoriosFinanceiro::ObterRelatorioFinanceiroReceber(
    std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
    return Protege(
        "ObterRelatorioFinanceiroReceber", std::shared_ptr<cDPRelatorioFinanceiro>(),
        [&]() -> std::shared_ptr<cDPRelatorioFinanceiro> {
            if (!DPConsulta) rt::Raise(rt::errnum::ObjectNotSet, "Filtro do relatório não informado.");
            const auto& f = *DPConsulta;
            const std::string sql = ConstruirSQLRelatorioFinanceiro(f);
            if (sql.empty()) return nullptr;  // a refused value, reported by its step
            // The store's interest settings once for the whole report.
            std::optional<ConfiguracaoJuros> config;
            // For grouped or settled titles the settings stay empty and PreencheReceber receives a
            // null pointer. That is allowed because only the per-title rows of open titles use
            // them.
            if (!Agrupado(f) && f.Status == "Pendentes") config = LeConfiguracaoJuros();
            auto resultado = std::make_shared<cDPRelatorioFinanceiro>();
            // The rows are made as the layout reads them, by a mapper of
            // their own (this one may be gone by then), most of them a block
            // ahead on the fetching thread, and summed as they are handed.
            struct Leitura {
                // One mapper for the reading side and another for the fetching thread, so the two
                // threads do not work on the same object. The functions of the list share this
                // struct, which lives as long as they do.
                std::shared_ptr<cMapRelatoriosFinanceiro> mapa = std::make_shared<cMapRelatoriosFinanceiro>();
                // The fetching thread's own, for the rows it makes ahead.
                std::shared_ptr<cMapRelatoriosFinanceiro> mapaAdiante = std::make_shared<cMapRelatoriosFinanceiro>();
                // The caller's filter object is shared, not copied. A change made to it while the
                // list is still being read would reach the rows not yet made.
                std::shared_ptr<cDPConsultasFinanceiro> filtro;
                std::optional<ConfiguracaoJuros> config;
                std::unique_ptr<cMapFinanceiro> pagamentos;  // created for the first settled title
                std::shared_ptr<cDPFinRelatorioTotalizadores> totais;
            };
            auto leitura = std::make_shared<Leitura>();
            leitura->filtro = DPConsulta;
            leitura->config = config;
            leitura->totais = resultado->TotalizadorReceberAnalitico();
            LinhasEmCursor::Adiante adiante;
            // Null tells the list that this row was not made ahead, and the reading function below
            // then makes it from the same record. The row object begun here is dropped in that
            // case.
            adiante.adiante = [leitura](ado::Recordset& rs) -> rt::ObjectPtr {
                auto linha = std::make_shared<cDPFinanceiroRelatorio>();
                const Leitura& l = *leitura;
                std::unique_ptr<cMapFinanceiro> pagamentos;  // never asked ahead
                if (!l.mapaAdiante->PreencheReceber(rs, *l.filtro, *linha, l.config ? &*l.config : nullptr,
                                                    pagamentos, true))
                    return nullptr;
                return linha;
            };
            // Holds the totals and not the result. The result owns the list, so a list that held
            // the result in turn would keep both alive for ever. The cast skips a null or foreign
            // object instead of failing on it.
            adiante.entrega = [totais = leitura->totais](const rt::ObjectPtr& linha) {
                if (auto* l = dynamic_cast<const cDPFinanceiroRelatorio*>(linha.get())) Soma(*totais, *l);
            };
            // The function given here makes the rows that were not made ahead. It calls
            // PreencheReceber without the ahead flag, so the row is always filled and the returned
            // value needs no check.
            resultado->Linhas(std::make_shared<LinhasEmCursor>(
                sql,
                [leitura](ado::Recordset& rs) {
                    auto linha = std::make_shared<cDPFinanceiroRelatorio>();
                    Leitura& l = *leitura;
                    l.mapa->PreencheReceber(rs, *l.filtro, *linha, l.config ? &*l.config : nullptr, l.pagamentos);
                    return rt::ObjectPtr(linha);
                },
                0, std::move(adiante)));
            return resultado;
        });
}

// --------------------------------------------------------------- payables

void cMapRelatoriosFinanceiro::PreenchePagar(ado::Recordset& rs, const cDPConsultasFinanceiro& f,
                                             cDPFinanceiroRelatorio& l, bool fornecedores) {
    // A payable row depends on the record, the filter and the fornecedores flag and on nothing in
    // the mapper. That is what lets the fetching thread make any of them.
    const bool aberto = f.Status == "Pendentes";
    if (Agrupado(f)) {
        // Suppliers, carriers and employees share one name column and one field of the row. The
        // type of grouping alone tells which of them the name is.
        if (f.tipo == "Data")
            l.Emissao = Data(rs, "data_de_emissao");
        else if (f.tipo == "Fornecedor" || f.tipo == "Transportadora" || f.tipo == "Funcionário")
            l.Fornecedor = campo::Texto(rs, "Nome");
        else if (f.tipo == "Tipo Documento")
            l.Documento = campo::Texto(rs, "nome_documento");
        l.ValorTitulo = campo::Duplo(rs, "SubTotal");
        l.ValorTotal = campo::Duplo(rs, "Saldo");
        l.NumeroDocumento = campo::Texto(rs, "QtdTitulo");
        l.ValorDesconto = campo::Duplo(rs, "Desconto");
        l.ValorJuros = campo::Duplo(rs, "valor_juros");
    } else {
        l.Banco = campo::Texto(rs, "codigo_portador");
        l.NumeroDocumento = campo::Texto(rs, "numero_do_documento");
        // A title with no linked record has a null code. Its code and tax number stay unset, while
        // the name is still read below.
        if (!rs("codigo").IsNull()) {
            l.CodigoFornecedor = campo::Longo(rs, "codigo");
            l.CpfCnpj = campo::Texto(rs, "cgc");
        }
        l.Fornecedor = campo::Texto(rs, "Nome");
        l.Emissao = Data(rs, "data_de_emissao");
        l.Vencimento = Data(rs, "data_do_vencimento");
        l.Ponto = campo::Texto(rs, "nome_empresa");
        l.Documento = campo::Texto(rs, "nome_documento");
        l.Nota = campo::Longo(rs, "numero_nf");
        if (aberto) {
            l.ValorTitulo = campo::Duplo(rs, "valor");
            l.ValorTotal = campo::Duplo(rs, "valor_restante");
            // The rate is read only when the report is of suppliers. In other cases it counts as
            // 0, which leads to the interest stored with the title.
            const double juros = fornecedores ? campo::Duplo(rs, "juros") : 0.0;
            if (juros > 0) {
                // Late from the extended due date; a title without one is
                // late from its due date.
                rt::Date desde = campo::Data(rs, "data_prorrogacao");
                if (desde.IsZero()) desde = campo::Data(rs, "data_do_vencimento");
                const int64_t dias = desde.IsZero() ? 0 : DiasDeAtraso(desde);
                // Works on what remains to be paid, so ValorTotal must be set before. With 3 % a
                // month, 10 days late and 200 remaining, the interest is 0.1 x 10 x 200 / 100 = 2.
                // A title not yet late gets 0, and no fine is added, unlike the receivables.
                l.ValorJuros = dias <= 0 ? 0.0 : rt::RoundHalfAway((juros / 30) * dias * l.ValorTotal / 100, 3);
            } else {
                // Without a supplier's rate, the interest already recorded on the title is shown,
                // whether it is late or not.
                l.ValorJuros = campo::Duplo(rs, "valor_juros");
            }
        } else {
            l.ValorTitulo = campo::Duplo(rs, "valor_a_pagar");
            l.ValorTotal = campo::Duplo(rs, "valor_pago");
            l.Baixa = Data(rs, "data_da_baixa");
            l.ValorDesconto = campo::Duplo(rs, "Desconto");
            l.ValorJuros = campo::Duplo(rs, "valor_juros");
        }
    }
    l.Status = f.Status;
}

// Follows the same path as the receivables: build the statement, return a list that reads on
// demand, and sum as rows are handed. The totals are therefore complete only after the last row.
std::shared_ptr<cDPRelatorioFinanceiro> cMapRelatoriosFinanceiro::ObterRelatorioFinanceiroPagar(
    std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
    return Protege(
        "ObterRelatorioFinanceiroPagar", std::shared_ptr<cDPRelatorioFinanceiro>(),
        [&]() -> std::shared_ptr<cDPRelatorioFinanceiro> {
            if (!DPConsulta) rt::Raise(rt::errnum::ObjectNotSet, "Filtro do relatório não informado.");
            const auto& f = *DPConsulta;
            const std::string sql = ConstruirSQLRelatorioFinanceiro(f);
            if (sql.empty()) return nullptr;
            const bool aberto = f.Status == "Pendentes";
            // Read here, before the fetching thread starts: the list is made
            // on its first read, and two threads reading it first would both
            // make it.
            const bool fornecedores = f.Fornecedores()->Count() > 0 || f.ApenasFornecedores;
            auto resultado = std::make_shared<cDPRelatorioFinanceiro>();
            // A row is read from its columns and the filter's words alone, so
            // every one is made a block ahead; the sums as each is handed.
            auto faz = [filtro = DPConsulta, fornecedores](ado::Recordset& rs) {
                auto linha = std::make_shared<cDPFinanceiroRelatorio>();
                PreenchePagar(rs, *filtro, *linha, fornecedores);
                return rt::ObjectPtr(linha);
            };
            LinhasEmCursor::Adiante adiante;
            adiante.adiante = faz;
            adiante.entrega = [totais = resultado->TotalizadorReceberAnalitico(), aberto](const rt::ObjectPtr& o) {
                auto* linha = dynamic_cast<const cDPFinanceiroRelatorio*>(o.get());
                if (!linha) return;
                totais->TotalJuros += linha->ValorJuros;
                totais->TotalTitulo += linha->ValorTitulo;
                totais->Quantidade += 1;
                if (aberto) {
                    // In an open payable ValorTotal is what remains without interest, so the
                    // interest is added here: 200 remaining and 2 of interest count as 202. In the
                    // receivables the row already includes it, which is why Soma is not used here.
                    totais->TotalBruto += linha->ValorTotal + linha->ValorJuros;
                } else {
                    totais->TotalBruto += linha->ValorTotal;
                    // Discounts are summed for settled titles only. An open grouped row may show a
                    // discount that does not enter the total.
                    totais->TotalDesconto += linha->ValorDesconto;
                }
            };
            // The same function is given twice, for the rows made ahead and for those made on
            // reading, so a row is the same whichever way it is made.
            resultado->Linhas(std::make_shared<LinhasEmCursor>(sql, faz, 0, std::move(adiante)));
            return resultado;
        });
}

// ------------------------------------------------------ product-group split

namespace {

// Needs nothing but the record, so it serves both the list that reads on demand and the collection
// filled at once, and it can run on the fetching thread. A new column added here reaches both.
rt::ObjectPtr LinhaDoGrupo(ado::Recordset& rs) {
    auto g = std::make_shared<dtoRelFinanceiroGrupoProduto>();
    g->CodigoGrupo = campo::Texto(rs, "codigo_grupo");
    g->NomeGrupo = campo::Texto(rs, "nome_grupo");
    // The heading under which the rows are grouped, code first, as in "01 - Ferragens".
    g->Agrupador = texto_junto::Juntos({g->CodigoGrupo, g->NomeGrupo}, " - ");
    g->NumeroTitulo = campo::Texto(rs, "titulo");
    g->NotaFiscal = campo::Texto(rs, "nota_fiscal");
    g->CodigoCliente = campo::Longo(rs, "codigo_cliente");
    g->NomeCliente = campo::Texto(rs, "nome_cliente");
    // A title without a date leaves the date unset.
    g->Emissao = campo::Data(rs, "emissao");
    g->Vencimento = campo::Data(rs, "vencimento");
    // These amounts are kept as Currency, with four exact decimals, and not as the double of the
    // other reports' rows.
    g->ValorGrupoTitulo = campo::Moeda(rs, "valor_grupo_titulo");
    g->ValorTitulo = campo::Moeda(rs, "valor_titulo");
    return g;
}

}  // namespace

// The version that reads on demand: the rows are made while the caller goes through the list. It
// reports errors under the same name as the method below, so a message alone does not tell which
// of the two was called.
std::shared_ptr<LinhasRelatorio> cMapRelatoriosFinanceiro::ObterLinhasFinanceiroPorGrupoProdutos(
    std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
    return Protege("ObterRelatorioFinanceiroPorGrupoProdutos", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
                       if (!DPConsulta) rt::Raise(rt::errnum::ObjectNotSet, "Filtro do relatório não informado.");
                       const std::string sql = ObterSQLRelFinanceiroPorGrupoProduto(*DPConsulta);
                       if (sql.empty()) return nullptr;
                       // A row is read from its columns alone: made ahead, all of them.
                       return std::make_shared<LinhasEmCursor>(sql, LinhaDoGrupo, 0,
                                                               LinhasEmCursor::Adiante{LinhaDoGrupo, {}});
                   });
}

// Reads the whole result into memory before returning, unlike the method above. A statement with
// no rows gives an empty collection, and a refused filter gives null, so callers must tell the two
// apart.
std::shared_ptr<rt::Collection> cMapRelatoriosFinanceiro::ObterRelatorioFinanceiroPorGrupoProdutos(
    std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) {
    return Protege("ObterRelatorioFinanceiroPorGrupoProdutos", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       if (!DPConsulta) rt::Raise(rt::errnum::ObjectNotSet, "Filtro do relatório não informado.");
                       const std::string sql = ObterSQLRelFinanceiroPorGrupoProduto(*DPConsulta);
                       if (sql.empty()) return nullptr;
                       auto rs = Gerente().AbreConsulta(sql);
                       auto colecao = std::make_shared<rt::Collection>();
                       int32_t n = 0;
                       // Keys are text and follow the order of the statement. The counter is
                       // raised before use, so the first row has key "1".
                       for (; !rs->Eof(); rs->MoveNext())
                           colecao->Add(rt::Variant(LinhaDoGrupo(*rs)), rt::Variant(std::to_string(++n)));
                       // Closed as soon as the last row is copied, because the manager's recordset
                       // is shared with the next query. The rows hold their own values and stay
                       // valid afterwards.
                       rs->Close();
                       return colecao;
                   });
}

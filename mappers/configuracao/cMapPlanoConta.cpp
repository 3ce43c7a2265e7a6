/*
 * Looks accounts up in plano_conta, resolves the default accounts named by columns of
 * dados_impressora, and creates new accounts under a group. LeConta is the common lookup behind
 * the public search, the default accounts and the group check, and it attaches the cost centre
 * split to what it finds. Reduced codes belong to a company and are resolved for the logged one,
 * while CrieContaNoGrupo numbers for the company it is given. A new account gets the next full
 * number of its group and the next reduced code of its company, then goes through
 * InserirContaContabil, which adds a missing check digit.
 */
#include <mappers/configuracao/cMapPlanoConta.h>

#include <core/TextoNumerico.h>
#include <mappers/frame/Campos.h>

#include <domain/contabil/cDPCentroCusto.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/contabil/cDPMovimentoCC.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <cctype>
#include <com/Registry.h>
#include <utility>

COM_REGISTER_CLASS(cMapPlanoConta, "Jarnel.cMapPlanoConta");

namespace {
using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

using Padrao = std::shared_ptr<cDPContaContabil> cDPContasPadrao::*;
// Pairs a column of dados_impressora, which holds a reduced code, with the member that receives
// the account. ObterContasPadrao walks this list, so another default account needs just a line
// here.
const std::pair<const char*, Padrao> kContasPadrao[] = {
    {"conta_cancelamento", &cDPContasPadrao::ContaCancelamento},
    {"conta_cliente", &cDPContasPadrao::ContaCliente},
    {"conta_fornecedor", &cDPContasPadrao::ContaFornecedor},
    {"conta_fechamento_caixa", &cDPContasPadrao::ContaFechamentoCaixaDiario},
    {"conta_caixa_diario", &cDPContasPadrao::ContaCaixaDiario},
    {"conta_vista_dre", &cDPContasPadrao::ContaVendaAVista},
    {"conta_prazo_dre", &cDPContasPadrao::ContaVendaAPrazo},
    {"conta_cmv_dre", &cDPContasPadrao::ContaCMV},
    {"conta_devolucao_dre", &cDPContasPadrao::ContaDevolucao},
    {"conta_devolucao_compras", &cDPContasPadrao::ContaDevolucaoCompras},
    {"conta_consignacao", &cDPContasPadrao::ContaConsignacao},
    {"conta_funrural", &cDPContasPadrao::ContaFunRural},
    {"conta_estoque", &cDPContasPadrao::ContaEstoque},
    {"conta_estoque_inicial", &cDPContasPadrao::ContaEstoqueInicial},
    {"conta_estoque_final", &cDPContasPadrao::ContaEstoqueFinal},
    {"conta_outras_saidas", &cDPContasPadrao::ContaOutrasSaidas},
    {"conta_compras", &cDPContasPadrao::ContaCompras},
    {"conta_servico_avista", &cDPContasPadrao::ContaServicoAVista},
    {"conta_servico_aprazo", &cDPContasPadrao::ContaServicoAPrazo},
    {"conta_juros_recebidos", &cDPContasPadrao::ContaJurosRecebidos},
    {"conta_juros_pagos", &cDPContasPadrao::ContaJurosPagos},
    {"conta_desconto_concedido", &cDPContasPadrao::ContaDescontoConcedido},
    {"conta_desconto_obtido", &cDPContasPadrao::ContaDescontoObtido},
    {"conta_titulo_receber", &cDPContasPadrao::ContaTituloReceber},
    {"conta_titulo_pagar", &cDPContasPadrao::ContaTituloPagar},
    {"conta_transportadora", &cDPContasPadrao::ContaTransportadora},
    {"conta_funcionario", &cDPContasPadrao::ContaFuncionario},
};

using texto_numerico::Algarismos;

// The reduced code a parameters column names, 0 when none.
int32_t Reduzida(cUtlGeral& utl, ado::Recordset& rs, const char* coluna) {
    return rt::CLng(utl.TrataNulos(rs(coluna), false));
}
}  // namespace

cMapPlanoConta::cMapPlanoConta() : cMapeador("cMapPlanoConta", Nivel::Proprio) {}

// Modulo 11 over the first eight digits with weights 9 down to 2; later digits do not count. For
// 12345678 the sum is 9+16+21+24+25+24+21+16 = 156, the remainder by 11 is 2 and the digit is 9.
std::string cMapPlanoConta::CalculaDigitoConta(std::string_view strConta) {
    std::string numero = Algarismos(strConta);
    // Zeros on the left keep the loop of eight inside the text and give short numbers the low
    // weights: "123" becomes "00000123", sum 4+6+6 = 16, remainder 5, digit 6.
    if (numero.size() < 8) numero.insert(0, 8 - numero.size(), '0');
    int soma = 0;
    for (int i = 0; i < 8; ++i) soma += (numero[i] - '0') * (9 - i);
    const int digito = 11 - soma % 11;
    // The subtraction gives 1 to 11. The two results with two digits are mapped here (remainder 1
    // to "0", remainder 0 to "1"), so the check digit is one character for every number.
    if (digito == 10) return "0";
    if (digito == 11) return "1";
    return std::to_string(digito);
}

// Adds on the text itself, so long account numbers fit no matter the integer size and leading
// zeros stay: "0199" gives "0200".
std::string cMapPlanoConta::SomaUm(std::string_view strNumero) {
    std::string numero = Algarismos(strNumero);
    if (numero.empty()) return "1";
    // Goes from the last digit to the first; the test before the decrement lets the unsigned index
    // stop after position 0.
    for (size_t i = numero.size(); i-- > 0;) {
        if (numero[i] != '9') {
            ++numero[i];
            return numero;
        }
        // A 9 turns into 0 and the carry moves on to the digit on its left.
        numero[i] = '0';
    }
    // Reached only when all digits were 9: "999" gives "1000", one digit longer. CrieContaNoGrupo
    // relies on that change of length to notice a number that no longer fits.
    return "1" + numero;
}

// A highest number of the wrong length, the empty text included, means that the group has no full
// account yet and starts it at 1. With group "2101" and length 12 the first account is
// "210100000001"; after "210100000009" comes "210100000010".
std::string cMapPlanoConta::ProximaContaDoGrupo(std::string_view strGrupo, std::string_view strMaior, size_t tamanho) {
    if (strMaior.size() != tamanho) {
        // The comparison keeps the unsigned subtraction from wrapping. A group that already fills
        // the whole length gets no zeros, and the result, one digit too long, is refused by
        // CrieContaNoGrupo.
        const size_t zeros = tamanho > strGrupo.size() + 1 ? tamanho - strGrupo.size() - 1 : 0;
        return std::string(strGrupo) + std::string(zeros, '0') + "1";
    }
    return SomaUm(strMaior);
}

// Runs the steps in order and stops at the first account that is not set, so outputs of earlier
// steps are already written when it returns False. lngPKCodigo is set only for receivables; for
// payables it keeps the caller's value. The credit account is needed in both cases.
bool cMapPlanoConta::VerificaContasContabilFinanceiro(bool& bolContasReceber, int32_t& lngPKCodigo,
                                                      std::string& strPKContaJuros, std::string& strPKContaDesconto,
                                                      int32_t& lngIDContaCredito) {
    return Protege("cIMapPlanoContas_VerificaContasContabilFinanceiro", false, [&] {
        // The pk_codigo of the account the parameters column names, or
        // false after the step's message.
        auto passo = [&](const char* coluna, const char* mensagem, int32_t& achado) {
            // The join is on pk_codigo, so these columns hold the account's primary key in spite
            // of their names. An empty column, a key without an account and a missing parameters
            // row all give no row and so the same message. The column name is joined into the SQL
            // as it stands, so it must be a literal of this method.
            auto rs = Consulta(std::string("SELECT PC.pk_codigo FROM dados_impressora DI INNER JOIN plano_conta PC ON "
                                           "PC.pk_codigo = DI.") +
                               coluna + " WHERE " + ParametrosDaEmpresa("DI.fk_empresa"));
            if (!rs) return false;
            if (rs->Eof()) {
                rs->Close();
                Erros().Alerta(mensagem, 64);
                return false;
            }
            achado = campo::Longo(*rs, "pk_codigo");
            rs->Close();
            return true;
        };
        // The steps deliver numbers while the interest and discount outputs are texts; each text
        // is written only after its step succeeded.
        int32_t juros = 0, desconto = 0;
        if (bolContasReceber) {
            if (!passo("conta_reduzida_contasreceber",
                       "Conta de fechamento recebimento de títulos não definido nos parâmetros do sistema!", lngPKCodigo))
                return false;
            if (!passo("conta_reduzida_juros_recebidos",
                       "Conta de recebimento de juros não definido nos parâmetros do sistema!", juros))
                return false;
            strPKContaJuros = std::to_string(juros);
            if (!passo("conta_reduzida_descontos_concedidos",
                       "Conta de descontos concedidos não definido nos parâmetros do sistema!", desconto))
                return false;
            strPKContaDesconto = std::to_string(desconto);
        } else {
            if (!passo("conta_reduzida_juros_pagos",
                       "Conta de pagamento de juros não definido nos parâmetros do sistema!", juros))
                return false;
            strPKContaJuros = std::to_string(juros);
            if (!passo("conta_reduzida_descontos_recebidos",
                       "Conta de descontos obtidos não definido nos parâmetros do sistema!", desconto))
                return false;
            strPKContaDesconto = std::to_string(desconto);
        }
        return passo("conta_reduzida_lancamento_credito",
                     "Conta de lançamento de crédito não definido nos parâmetros do sistema!", lngIDContaCredito);
    });
}

// Needs a dto that is not null. It returns True once the query found a row, even when some rows
// were reported and left out of the collection.
bool cMapPlanoConta::ObtemDadosPlanoContas(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) {
    return Protege("cIMapPlanoContas_ObtemDadosPlanoContas", false, [&] {
        auto& dto = *dtoTelaCons;
        auto condicao = CondicaoDaConsulta(dto, "PC.conta_reduzida");
        // inativo is kept as text; InserirContaContabil writes '0' for a new account, which is the
        // value listed here.
        if (!dto.BuscaInativos)
            condicao = cCondicao::E(condicao, cColecaoMetaDados::CondicaoFixa("PC.inativo", Op::Igual, Como::Texto, "0"));
        // Accounts whose reduced code is 0 stay out of the list.
        condicao = cCondicao::E(condicao,
                                cColecaoMetaDados::CondicaoFixa("PC.conta_reduzida", Op::Maior, Como::Numero, "0"));
        // The list is keyed by the reduced numbers: the logged company's.
        condicao = cCondicao::E(condicao, ContasDaEmpresa("PC.empresa", EmpresaLogada()));
        // The dto gets the condition the query really used, the filters added here included.
        dto.Condicao = condicao;
        auto rs = Consulta("SELECT * FROM plano_conta PC WHERE " + condicao->Sql() + " ORDER BY PC.conta_reduzida");
        if (!rs) return false;
        if (rs->Eof()) {
            rs->Close();
            return false;
        }
        auto colecao = dto.colecao();
        for (; !rs->Eof(); rs->MoveNext()) {
            // A row that cannot be read is reported and the read goes on.
            Protege("ObtenhaDadosPlanoContas", 0, [&] {
                auto conta = std::make_shared<cDPPlanoConta>();
                // An account stored without a name is listed with none.
                conta->Descricao = campo::Texto(*rs, "nome");
                // The reduced code and the number are converted directly, unlike the name above,
                // so a Null in either fails this row alone and the loop moves to the next.
                conta->IDConta = rt::CLng((*rs)("conta_reduzida"));
                conta->ContaReduzida = conta->IDConta;
                conta->ContaContabil = rt::CStr((*rs)("conta"));
                colecao->Add(rt::Variant(rt::ObjectPtr(conta)), rt::Variant(std::to_string(conta->IDConta)));
                return 0;
            });
        }
        rs->Close();
        return true;
    });
}

// Gives the highest reduced code over all companies, not a count of accounts. For numbering a new
// account the value per company from MaiorReduzidaDaEmpresa is used instead.
int32_t cMapPlanoConta::BuscaQuantPlanoConta() {
    return Protege("cIMapPlanoContas_BuscaQuantPlanoConta", int32_t{0}, [&]() -> int32_t {
        auto rs = Consulta("SELECT MAX(conta_reduzida) AS maior FROM plano_conta");
        if (!rs) return 0;
        // MAX over an empty table still returns one row, holding Null, so it is campo::Longo and
        // not the Eof test that meets that case.
        const int32_t maior = rs->Eof() ? 0 : campo::Longo(*rs, "maior");
        rs->Close();
        return maior;
    });
}

// Accounts stored without a company are shared by all of them: for company 2 the condition takes
// the rows where the column is 2 or Null.
std::shared_ptr<cCondicao> cMapPlanoConta::ContasDaEmpresa(std::string_view coluna, int32_t empresa) {
    return cCondicao::Ou(Igual(coluna, empresa), Fixa(coluna, Op::Nulo, Como::Texto, ""));
}

// Limits a query on dados_impressora to the logged company. Queries that give the table an alias
// pass the column with it, as in "DI.fk_empresa".
std::string cMapPlanoConta::ParametrosDaEmpresa(std::string_view coluna) {
    return Igual(coluna, EmpresaLogada())->Sql();
}

// Counts only rows stored with this company; shared accounts without one do not raise the number.
int32_t cMapPlanoConta::MaiorReduzidaDaEmpresa(int32_t empresa) {
    auto rs = Consulta(Utl().sqlNumero("SELECT MAX(conta_reduzida) AS maior FROM plano_conta WHERE ", 2, "empresa = ",
                                       empresa));
    // Raises instead of returning 0, because the caller adds one and would give the new account
    // the reduced code 1.
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler a última conta reduzida da empresa.");
    const int32_t maior = rs->Eof() ? 0 : campo::Longo(*rs, "maior");
    rs->Close();
    return maior;
}

void cMapPlanoConta::PreencheComboPesquisaPlanoConta(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                     std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("cIMapPlanoContas_PreencheComboPesquisaPlanoConta", 0, [&] {
        // The fields carry the alias PC, which must stay the alias of plano_conta in
        // ObtemDadosPlanoContas, where the chosen field ends up in the condition.
        PreencheCampos(colColecaoMetaDados, cDPMetaDado,
                       {{"Conta Reduzida", "PC.conta_reduzida", "plano_conta", eTipodeDados::Numerico},
                        {"Descrição", "PC.nome", "plano_conta", eTipodeDados::Alfanumerico},
                        {"Conta", "PC.conta", "plano_conta", eTipodeDados::Numerico}});
        return 0;
    });
}

// The values are appended one by one and must keep the order of the column list given to
// InserirRecordset. cDPConta must not be null.
bool cMapPlanoConta::InserirContaContabil(std::shared_ptr<cDPContaContabil>& cDPConta, int16_t& intEmpresa) {
    return Protege("cIMapPlanoContas_InserirContaContabil", false, [&] {
        auto& c = *cDPConta;
        // c refers to the caller's object, so a digit worked out here is also seen by the caller.
        // A digit that is already filled is stored without being checked.
        if (c.Digito.empty()) c.Digito = CalculaDigitoConta(c.NumeroConta);
        auto& u = Utl();
        std::string valores = u.sqlTexto("", 1, ", ", c.NumeroConta);
        u.sqlTexto1(valores, 1, ", ", c.Digito);
        u.sqlTexto1(valores, 1, ", ", c.Descricao);
        u.sqlTexto1(valores, 1, ", ", c.CreditoDebito);
        // The object keeps the reduced code as text; it is converted because the statement takes
        // it as a number.
        u.sqlNumero1(valores, 1, ", ", rt::Variant(rt::CLng(rt::Variant(c.ContaReduzida))));
        u.sqlTexto1(valores, 1, ", ", c.TipoConta);
        // These go to balancete, conta_mestre and inativo, in that order, so an account always
        // starts active.
        valores += "0, 0, '0', ";
        // The company is the last value, hence the empty separator: a comma here would break the
        // list.
        u.sqlNumero1(valores, 1, "", rt::Variant(int32_t{intEmpresa}));
        return Gerente().InserirRecordset(
            "plano_conta", "conta, digito, nome, natureza, conta_reduzida, tipo_conta, balancete, conta_mestre, inativo, empresa",
            valores, intEmpresa, false);
    });
}

// A reduced code other than 0 decides the search and strConta is then ignored; with 0 the full
// number is used.
std::shared_ptr<cDPContaContabil> cMapPlanoConta::ObterContaContabil(std::string& strConta,
                                                                    RefOpcional<int32_t> lngReduzida) {
    return LeConta(strConta, *lngReduzida);
}

// Gives an empty pointer when no account matches or the read fails. Only the first row is used, so
// for a reduced code the ORDER BY is what puts the company's own account ahead of a shared one
// with the same code.
std::shared_ptr<cDPContaContabil> cMapPlanoConta::LeConta(const std::string& strConta, int32_t lngReduzida) {
    return Protege("cIMapPlanoContas_ObterContaContabil", std::shared_ptr<cDPContaContabil>(),
                   [&]() -> std::shared_ptr<cDPContaContabil> {
                       // A reduced code is the logged company's: its own account
                       // before one stored without a company. The full number
                       // is unique in the chart.
                       const std::string sql =
                           lngReduzida != 0
                               ? "SELECT * FROM plano_conta WHERE " +
                                     cCondicao::E(Igual("conta_reduzida", lngReduzida),
                                                  ContasDaEmpresa("empresa", EmpresaLogada()))
                                         ->Sql() +
                                     " ORDER BY empresa NULLS LAST"
                               : Utl().sqlTexto("SELECT * FROM plano_conta WHERE ", 2, "conta = ", strConta);
                       auto rs = Consulta(sql, 1);
                       if (!rs) return nullptr;
                       if (rs->Eof()) {
                           rs->Close();
                           return nullptr;
                       }
                       auto c = std::make_shared<cDPContaContabil>();
                       c->ContaReduzida = std::to_string(campo::Longo(*rs, "conta_reduzida"));
                       c->NumeroConta = campo::Texto(*rs, "conta");
                       c->Descricao = campo::Texto(*rs, "nome");
                       c->CreditoDebito = campo::Texto(*rs, "natureza");
                       c->Digito = campo::Texto(*rs, "digito");
                       c->TipoConta = campo::Texto(*rs, "tipo_conta");
                       c->ContaMestre = static_cast<int16_t>(campo::Longo(*rs, "conta_mestre"));
                       // Everything needed is copied by now, so the row is released before the
                       // cost centres open a query of their own.
                       rs->Close();
                       // A failed read of the cost centres raises and fails the whole lookup, so
                       // no account is returned that merely looks as if it had no split.
                       c->EsquemaCC = ObterEsquemaCentrosCusto(c->NumeroConta);
                       return c;
                   });
}

// Returns an empty collection for an account without a split. The inner join leaves out lines
// whose cost centre is not in cadastro_centro_custo.
std::shared_ptr<rt::Collection> cMapPlanoConta::ObterEsquemaCentrosCusto(const std::string& strConta) {
    auto colecao = std::make_shared<rt::Collection>();
    auto rs = Consulta(Utl().sqlTexto("SELECT EC.*, CC.descricao FROM tb_esquema_centro_custo EC INNER JOIN "
                                      "cadastro_centro_custo CC ON EC.fk_centro_custo = CC.codigo WHERE ",
                                      2, "EC.fk_conta_contabil = ", strConta) +
                       " ORDER BY EC.pk_esquema_centro_custo");
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler os centros de custo da conta.");
    int32_t posicao = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        auto m = std::make_shared<cDPMovimentoCC>();
        m->Codigo = campo::Longo(*rs, "pk_esquema_centro_custo");
        m->CentroCusto = campo::Longo(*rs, "fk_centro_custo");
        m->DescricaoCentroCusto = campo::Texto(*rs, "descricao");
        // ValorMovimento carries the centre's share from proporcao here, not an amount of money.
        m->ValorMovimento = campo::Duplo(*rs, "proporcao");
        // The key is the position, starting at "1", and not the centre's code; the ORDER BY on the
        // primary key keeps the positions the same from one read to the next.
        colecao->Add(rt::Variant(rt::ObjectPtr(m)), rt::Variant(std::to_string(++posicao)));
    }
    rs->Close();
    return colecao;
}

// A centre that is not found, or a query that gives no recordset, returns a blank object, so
// callers have to look at Codigo and not only at the pointer.
std::shared_ptr<cDPCentroCusto> cMapPlanoConta::ObterCentroCusto(int32_t& lngConta) {
    return Protege("cIMapPlanoContas_ObterCentroCusto", std::shared_ptr<cDPCentroCusto>(),
                   [&]() -> std::shared_ptr<cDPCentroCusto> {
                       auto centro = std::make_shared<cDPCentroCusto>();
                       auto rs = Consulta(Utl().sqlNumero("SELECT codigo, descricao FROM cadastro_centro_custo WHERE ",
                                                          2, "codigo = ", lngConta));
                       if (!rs) return centro;
                       if (!rs->Eof()) {
                           centro->Codigo = campo::Longo(*rs, "codigo");
                           centro->Nome = campo::Texto(*rs, "descricao");
                       }
                       rs->Close();
                       return centro;
                   });
}

// Without a parameters row the list of codes stays empty and the object comes back with no account
// looked up. A code that matches no account leaves an empty pointer in its member, so callers must
// test each account before using it.
std::shared_ptr<cDPContasPadrao> cMapPlanoConta::ObterContasPadrao() {
    return Protege("cIMapPlanoContas_ObterContasPadrao", std::shared_ptr<cDPContasPadrao>(),
                   [&]() -> std::shared_ptr<cDPContasPadrao> {
                       auto padrao = std::make_shared<cDPContasPadrao>();
                       auto rs = Consulta("SELECT * FROM dados_impressora WHERE " + ParametrosDaEmpresa(), 1);
                       if (!rs) return padrao;
                       // The codes first, so that the row is free before the
                       // accounts are read.
                       std::vector<std::pair<Padrao, int32_t>> codigos;
                       if (!rs->Eof())
                           for (const auto& [coluna, membro] : kContasPadrao)
                               codigos.emplace_back(membro, Reduzida(Utl(), *rs, coluna));
                       rs->Close();
                       // The empty number passed to LeConta is never searched, because the code is
                       // greater than 0. Each account costs its own lookup plus the read of its
                       // cost centres.
                       for (const auto& [membro, codigo] : codigos)
                           if (codigo > 0) (*padrao).*membro = LeConta({}, codigo);
                       return padrao;
                   });
}

// Answers with a blank account, not an empty pointer, when the type has no default account, the
// parameters name none or the account does not exist.
std::shared_ptr<cDPContaContabil> cMapPlanoConta::ObterContaPadraoCadastroPessoa(eTipoDefinicaoPessoa& eTipoDefPessoa) {
    return Protege("cIMapPlanoContas_ObterContaPadraoCadastroPessoa", std::shared_ptr<cDPContaContabil>(),
                   [&]() -> std::shared_ptr<cDPContaContabil> {
                       const char* coluna = nullptr;
                       // Only these literals can reach the SQL as a column name; any other person
                       // type returns before a query is made.
                       switch (static_cast<int32_t>(eTipoDefPessoa)) {
                           case 1: coluna = "conta_cliente"; break;
                           case 2: coluna = "conta_fornecedor"; break;
                           case 4: coluna = "conta_transportadora"; break;
                           default: return std::make_shared<cDPContaContabil>();
                       }
                       auto rs = Consulta(std::string("SELECT ") + coluna + " FROM dados_impressora WHERE " +
                                              ParametrosDaEmpresa(),
                                          1);
                       if (!rs) return std::make_shared<cDPContaContabil>();
                       const int32_t codigo = rs->Eof() ? 0 : Reduzida(Utl(), *rs, coluna);
                       rs->Close();
                       std::shared_ptr<cDPContaContabil> conta;
                       // The test matters: with code 0 LeConta would search by the full number,
                       // which is empty here.
                       if (codigo > 0) conta = LeConta({}, codigo);
                       return conta ? conta : std::make_shared<cDPContaContabil>();
                   });
}

// Each successful call creates another account named strFuncionario; it does not look for an
// existing one. The result is the full number, empty when no account was made.
std::string cMapPlanoConta::ObterContaContabilFuncionario(std::string& strFuncionario, int16_t& intEmpresa) {
    return Protege("cIMapPlanoContas_ObterContaContabilFuncionario", std::string(), [&] {
        return CrieContaNoGrupo("conta_contabil_funcionario", strFuncionario, intEmpresa);
    });
}

// Reads the group and the number format from the company's parameters, finds the highest account
// under the group, and inserts the next one with the group's nature and type. An empty text means
// no parameters row, no group set, a group not in the chart, a full group or two failed inserts; a
// failed read raises to the caller's Protege.
std::string cMapPlanoConta::CrieContaNoGrupo(std::string_view colunaGrupo, const std::string& strDescricao,
                                             int16_t intEmpresa) {
    // The column name is joined into the statement and cannot be quoted like a value, so it is
    // checked before any SQL is built.
    cUtlGeral::ExigeIdentificador(colunaGrupo);
    const std::string coluna(colunaGrupo);
    // The group the company the account is made for names: another
    // company's parameters name a group of its own chart.
    auto rs = Consulta("SELECT formato_plano, " + coluna + " FROM dados_impressora WHERE " +
                           Igual("fk_empresa", intEmpresa)->Sql(),
                       1);
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler os parâmetros do plano de contas.");
    if (rs->Eof()) {
        rs->Close();
        return {};
    }
    const std::string formato = campo::Texto(*rs, "formato_plano");
    // The column holds the group's full account number, unlike the reduced codes of the default
    // accounts.
    const std::string grupoNumero = Algarismos(campo::Texto(*rs, coluna));
    rs->Close();
    if (grupoNumero.empty()) return {};
    // Searching by full number does not involve the logged company, so this works when intEmpresa
    // is another one.
    auto grupo = LeConta(grupoNumero, 0);
    if (!grupo) return {};
    std::string semPontos;
    for (char c : formato)
        if (c != '.') semPontos += c;
    // The length of a full account is the format without its dots: "9.9.99.9999" gives 8.
    const size_t tamanho = semPontos.size();

    // The numbers are unique in the chart: when another workstation took
    // the same ones in between, they are read again once.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        // The highest account of full length under the group: a shorter
        // sub-group under it never counts as the last account.
        std::string sql = Utl().sqlTexto("SELECT MAX(conta) AS maior FROM plano_conta WHERE ", 2, "conta LIKE ",
                                         grupoNumero + "%");
        // conta is text, so MAX compares character by character; with the length fixed that order
        // equals the numeric one. Without it "21019" would rank above "210100000005".
        Utl().sqlNumero1(sql, 2, " AND char_length(conta) = ", static_cast<int32_t>(tamanho));
        auto maior = Consulta(sql);
        if (!maior) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler a última conta do grupo.");
        const std::string maiorConta = maior->Eof() ? std::string() : campo::Texto(*maior, "maior");
        maior->Close();

        // A new object for each attempt: InserirContaContabil writes the check digit into it and
        // only fills an empty one, so a reused object would carry the digit of the earlier number.
        auto conta = std::make_shared<cDPContaContabil>();
        conta->NumeroConta = ProximaContaDoGrupo(grupoNumero, maiorConta, tamanho);
        // The last account of the group plus one would be the first of the
        // next group (210199999999 + 1 = 210200000000).
        if (conta->NumeroConta.size() != tamanho || conta->NumeroConta.compare(0, grupoNumero.size(), grupoNumero) != 0) {
            Erros().Alerta("O grupo de contas " + grupoNumero + " - " + grupo->Descricao +
                               " está completo: não há mais número livre para uma nova conta nele.",
                           48);
            return {};
        }
        // Read again on each attempt, like the full number, and taken from the company the account
        // is made for.
        conta->ContaReduzida = std::to_string(MaiorReduzidaDaEmpresa(intEmpresa) + 1);
        conta->Descricao = strDescricao;
        conta->CreditoDebito = grupo->CreditoDebito;
        conta->TipoConta = grupo->TipoConta;
        // Any failed insert leads to the second attempt, not just a number already taken; after
        // that the empty text is returned.
        if (InserirContaContabil(conta, intEmpresa)) return conta->NumeroConta;
    }
    return {};
}

#include <mappers/caixa/cMapFechamentoCaixa.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/NivelConexao.h>
#include <mappers/configuracao/cMapPlanoConta.h>
#include <mappers/contabil/LancamentoDaLoja.h>
#include <mappers/empresa/cMapEmpresas.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/caixa/cDPCaixa.h>
#include <domain/caixa/cDPFechamentoCaixaConciliado.h>
#include <domain/caixa/cDPSaldoCaixa.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <domain/resultados/cDPRetorno.h>

#include <rules/cMovimentoCaixa.h>
#include <rules/cMovimentoCaixaGeral.h>

#include <core/cConn.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

COM_REGISTER_CLASS(cMapFechamentoCaixa, "Jarnel.cMapFechamentoCaixa");

namespace {

constexpr std::string_view kHistoricoTransferencia = "TRANSFERENCIA DO FECHAMENTO DIA P/ CAIXA GERAL - ";

// The species of a document kind (tipo_documento.tipo), as SQL over the
// expression given.
std::string EspecieDoTipo(const std::string& tipo) {
    return "CASE " + tipo + " WHEN 1 THEN 1 WHEN 7 THEN 2 WHEN 3 THEN 3 WHEN 2 THEN 4 WHEN 0 THEN 10 "
           "WHEN 9 THEN 11 END";
}

// The figures per species of an open opening's movements: sales, entries
// and exits of the species the general cash takes, the closing's own
// transfers (8) and history 5 left out.
std::string SqlFigurasAbertas(const std::string& pk) {
    const std::string derivada =
        "CASE WHEN MC.codigo_historico = 12 THEN " + EspecieDoTipo("TP.tipo") +
        " WHEN MC.codigo_historico IN (9,10,11) AND MC.especie = 100 THEN 1"
        " WHEN MC.codigo_historico IN (9,10,11) AND MC.especie = 101 THEN 2"
        " WHEN MC.codigo_historico IN (9,10,11) AND MC.especie = 102 THEN 12"
        " WHEN MC.codigo_historico IN (9,10,11) AND MC.especie = 103 THEN 10"
        " WHEN MC.codigo_historico IN (9,10,11) AND MC.especie = 104 THEN 7"
        " WHEN MC.codigo_historico NOT IN (9,10,11) THEN MC.especie"
        " ELSE " + EspecieDoTipo("TP.tipo") + " END";
    return "SELECT V.codigo_especie, 0 AS portador_destino, SUM(V.valor_venda) AS valor_venda, "
           "SUM(V.valor_entrada) AS valor_entrada, SUM(V.valor_saida) AS valor_saida FROM ("
           "SELECT " + derivada + " AS codigo_especie, "
           "CASE WHEN MC.codigo_historico IN (9,10,11) THEN SUM(MC.valor) ELSE 0 END AS valor_venda, "
           "CASE WHEN MC.codigo_historico IN (3,1,5) THEN SUM(MC.valor) ELSE 0 END AS valor_entrada, "
           "CASE WHEN MC.codigo_historico IN (2,4) THEN SUM(MC.valor) ELSE 0 END AS valor_saida "
           "FROM movimento_caixa MC LEFT JOIN tipo_documento TP ON TP.codigo = MC.especie "
           "WHERE MC.fk_aberturacaixa = " + pk + " AND MC.codigo_historico NOT IN ('5','8') "
           "GROUP BY 1, MC.especie, MC.data, MC.codigo_historico, TP.tipo) V "
           "WHERE V.codigo_especie IN (SELECT " + EspecieDoTipo("TD.tipo") +
           " FROM tipo_documento TD WHERE TD.lanca_caixa_geral = True) "
           "GROUP BY V.codigo_especie ORDER BY V.codigo_especie";
}

// One species' figures into the text the closing compares.
void AnotaFiguras(std::string& figuras, int32_t especie, double vendas, double entradas, double saidas) {
    char linha[128];
    std::snprintf(linha, sizeof linha, "%d:%.4f:%.4f:%.4f;", especie, vendas, entradas, saidas);
    figuras += linha;
}

constexpr const char* kMovimentosMudaram =
    "As movimentações do caixa mudaram depois da pesquisa: pesquise o caixa novamente e refaça a conferência. "
    "O caixa não foi fechado!";

std::shared_ptr<cDPRetorno> Falha(std::shared_ptr<cDPRetorno> r, std::string mensagem) {
    r->Resultado = false;
    r->Mensagem = std::move(mensagem);
    return r;
}

}  // namespace

cMapFechamentoCaixa::cMapFechamentoCaixa() : cMapeador("cMapFechamentoCaixa", Nivel::Nenhum) {}

std::string cMapFechamentoCaixa::ObterDescricaoEspecie(int32_t especie) {
    switch (especie) {
        case 1: return "DINHEIRO";
        case 2: return "CHQ. A VISTA";
        case 3: return "CHQ A PRAZO";
        case 4: return "CARTÃO";
        case 11: return "VALE COMPRA";
        case 12: return "CANCELADO";
        default: return "OUTROS";
    }
}

// ---------------------------------------------------------------- helpers

bool cMapFechamentoCaixa::ControlaContabil() {
    // The logged store's own parameters: another store's row may come first.
    auto rs = Gerente().AbreConsulta(
        "SELECT controlar_contabil FROM dados_impressora WHERE fk_empresa = " + std::to_string(EmpresaLogada()), 1);
    const bool semLinha = rs->Eof();
    const bool controla = semLinha || campo::Duplo(*rs, "controlar_contabil") != 0;
    rs->Close();
    return controla;
}

std::shared_ptr<cDPEmpresas> cMapFechamentoCaixa::EmpresaLogadaDados() {
    auto consulta = std::make_shared<dtoTelasConsulta>();
    consulta->Codigo = std::to_string(EmpresaLogada());
    cMapEmpresas empresas;
    empresas.ObtemDadosEmpresa(consulta, 0);
    auto colecao = consulta->colecao();
    if (!colecao || colecao->Count() == 0)
        rt::Raise(rt::errnum::ObjectNotSet, "Empresa " + consulta->Codigo + " não localizada.");
    return colecao->ItemAs<cDPEmpresas>(1);
}

bool cMapFechamentoCaixa::MarcaMovimentos(const cDPCaixa& caixa, const char* situacao) {
    const std::string condicao = "fk_aberturacaixa = " + std::to_string(caixa.PK);
    auto rs = Gerente().AbreConsulta("SELECT 1 FROM movimento_caixa WHERE " + condicao, 1);
    const bool tem = !rs->Eof();
    rs->Close();
    if (!tem) return true;
    return Gerente().AlterarRecordset("movimento_caixa", "caixa_fechado = " + cUtlGeral::TextoCitado(situacao),
                                      condicao, EmpresaLogada(), false);
}

// ---------------------------------------------------------------- accounts

std::shared_ptr<cDPContaContabil> cMapFechamentoCaixa::ObterContaCaixaDiario() {
    return Protege("ObterContaCaixaDiario", std::shared_ptr<cDPContaContabil>(),
                   [&]() -> std::shared_ptr<cDPContaContabil> {
        // The reduced code the logged company's parameters name, in its own
        // chart (before an account stored without a company): the codes
        // repeat from one company to the next.
        const int32_t empresa = EmpresaLogada();
        auto rs = Gerente().AbreConsulta(
            "SELECT PC.* FROM plano_conta AS PC INNER JOIN dados_impressora DI ON DI.conta_fechamento_caixa = "
            "PC.conta_reduzida WHERE DI.conta_fechamento_caixa > 0 AND " +
                cCondicao::E(Igual("DI.fk_empresa", empresa), cMapPlanoConta::ContasDaEmpresa("PC.empresa", empresa))
                    ->Sql() +
                " ORDER BY PC.empresa NULLS LAST",
            1);
        auto conta = rs->Eof() ? nullptr : ContaDoPlano(*rs);
        rs->Close();
        return conta;
    });
}

std::shared_ptr<cDPContaContabil> cMapFechamentoCaixa::ObterContaCaixaGeral(int32_t portador) {
    return Protege("ObterContaCaixaGeral", std::shared_ptr<cDPContaContabil>(),
                   [&]() -> std::shared_ptr<cDPContaContabil> {
        auto rs = Gerente().AbreConsulta(
            "SELECT PC.* FROM   banco AS BC INNER JOIN plano_conta AS PC ON PC.conta = BC.conta_contabil WHERE "
            "BC.codigo = " + std::to_string(portador),
            1);
        auto conta = rs->Eof() ? nullptr : ContaDoPlano(*rs);
        rs->Close();
        return conta;
    });
}

// ---------------------------------------------------------------- closing

bool cMapFechamentoCaixa::RetirarTransferenciaCaixaDiario(const cDPCaixa& caixa, cDPFechamentoCaixaConciliado& t,
                                                          const std::shared_ptr<cDPContaContabil>& conta) {
    return Etapa("RetirarTransferenciaCaixaDiario", [&] {
        if (!conta) return false;
        cMovimentoCaixa m;
        // On the closing's connection: the withdrawal is undone with it.
        m.ConexaoDoChamador = Gerente().Conexao()->Connection();
        m.Empresa = EmpresaLogada();
        m.Data = caixa.DataAbertura.DatePart();
        m.Caixa = caixa.Terminal;
        m.CodigoResponsavel = caixa.CodigoFuncionario;
        m.NumeroMovimento = 0;
        m.NumeroConta = conta->NumeroConta;
        m.NumeroContaReduzida = Inteiro(conta->ContaReduzida);
        m.DigitoConta = conta->Digito;
        m.CreditoOuDebito = "D";
        m.valor = rt::CCur(rt::Variant(t.Conferencia));
        m.Especie = Inteiro(t.CodigoEspecie());
        m.CodigoHistorico = 8;
        m.ComplementoHistorico = std::string(kHistoricoTransferencia) + std::to_string(caixa.Terminal);
        m.DataEmissao = m.DataVencimento = m.DataMovimentacao = caixa.DataAbertura;
        m.NumeroDuplicata = "";
        m.TipoLancamento = 1;
        m.TipoConta = "O";
        m.SerieNota = "NF";
        m.CaixaFechado = "F";
        m.RelacaoPagarReceber = 0;
        m.PkAberturaCaixa = caixa.PK;
        if (!m.Incluir("Fechamento Caixa", rt::Variant(std::to_string(Utl().RetornaCodigoUsuarioLogado())),
                       rt::Variant(std::string())))
            return false;
        t.NumeroMovCaixaDiario = m.NumeroIdentificador;
        t.IdentificadorCaixa = caixa.PK;
        return true;
    });
}

bool cMapFechamentoCaixa::InserirDadosFechamentoCaixa(const cDPFechamentoCaixaConciliado& t) {
    return Etapa("InserirDadosFechamentoCaixa", [&] {
        // The transfer's journal entry, found by the link its withdrawal got
        // (none when the store does not post the closing).
        auto rs = Gerente().AbreConsulta(
            "SELECT fk_movimento_contabil FROM tb_movimento_fiscal_movimento_contabil WHERE tipo_movimento = 'CD' "
            "AND empresa = " + std::to_string(EmpresaLogada()) + " AND identificador_caixa_diario = " +
                std::to_string(t.NumeroMovCaixaDiario) + " ORDER BY fk_movimento_contabil DESC",
            1);
        const int32_t lancamento = rs->Eof() ? 0 : campo::Longo(*rs, "fk_movimento_contabil");
        rs->Close();
        ColunasSql c;
        c.Numero("fk_caixa", t.IdentificadorCaixa)
            .Numero("fk_portador_destino", t.CodigoPortador)
            .Numero("codigo_especie", Inteiro(t.CodigoEspecie()))
            .Decimal("valor_vendas", t.ValorVendas)
            .Decimal("valor_entradas", t.ValorEntradas)
            .Decimal("valor_saidas", t.ValorSaidas)
            .Numero("fk_movimento_caixa", t.NumeroMovCaixaDiario)
            .Numero("fk_movimento_caixa_geral", t.NumeroMovCaixaGeral)
            .Numero("fk_movimento_contabil", lancamento);
        return Gerente().InserirRecordset("tb_caixa_dados_fechamento", c.Colunas(), c.Valores(), EmpresaLogada(),
                                          false);
    });
}

bool cMapFechamentoCaixa::InserirTransferenciaCaixaGeral(const cDPCaixa& caixa, cDPFechamentoCaixaConciliado& t,
                                                         const cDPEmpresas& empresa) {
    return Etapa("InserirTransferenciaCaixaGeral", [&] {
        const auto conta = ObterContaCaixaGeral(t.CodigoPortador);
        if (!conta) return false;
        cMovimentoCaixaGeral m;
        m.ConexaoDoChamador = Gerente().Conexao()->Connection();
        m.CodigoEmpresa = empresa.Codigo;
        m.NomeEmpresa = empresa.Nome;
        m.Data = caixa.DataAbertura.DatePart();
        m.Caixa = Utl().RetornaCodigoUsuarioLogado();
        m.CodigoBanco = t.CodigoPortador;
        m.NomeBanco = t.Portador;
        m.NumeroMovimento = 0;
        m.NumeroConta = conta->NumeroConta;
        m.NumeroContaReduzida = Inteiro(conta->ContaReduzida);
        m.DigitoConta = conta->Digito;
        m.CreditoOuDebito = "C";
        m.valor = rt::CCur(rt::Variant(t.Conferencia));
        m.Especie = Inteiro(t.CodigoEspecie());
        m.CodigoHistorico = 1;
        m.ComplementoHistorico = std::string(kHistoricoTransferencia) + std::to_string(caixa.Terminal);
        m.DataEmissao = m.DataVencimento = m.DataMovimentacao = caixa.DataAbertura;
        m.NumeroDuplicata = "0";
        m.TipoLancamento = 1;
        m.TipoConta = conta->TipoConta;
        m.SerieNota = "NF";
        m.Conciliado = "N";
        if (!m.Incluir("Transferência Caixa Geral", rt::Variant(std::to_string(Utl().RetornaCodigoUsuarioLogado())),
                       rt::Variant(std::string())))
            return false;
        t.NumeroMovCaixaGeral = m.NumeroIdentificador;
        return true;
    });
}

bool cMapFechamentoCaixa::InserirMovimentoContabil(const cDPCaixa& caixa, const cDPFechamentoCaixaConciliado& t) {
    return Etapa("InserirMovimentoContabil", [&] {
        if (!ControlaContabil()) return true;
        const auto padrao = cMapPlanoConta().ObterContasPadrao();
        auto rs = Gerente().AbreConsulta(
            "SELECT conta_contabil FROM banco WHERE codigo = " + std::to_string(t.CodigoPortador), 1);
        const std::string contaPortador = rs->Eof() ? std::string() : rt::Trim(campo::Texto(*rs, "conta_contabil"));
        rs->Close();
        if (contaPortador.empty() || contaPortador == "0") return true;
        if (!padrao || !padrao->ContaCaixaDiario) return false;
        LancamentoDaLoja lancamento;
        lancamento.data = caixa.DataAbertura;
        lancamento.historico = std::string(kHistoricoTransferencia) + std::to_string(caixa.Terminal);
        lancamento.ligacoes.resize(2);
        lancamento.ligacoes[0].Numero("identificador_caixa_diario", t.NumeroMovCaixaDiario).Texto("tipo_movimento", "CD");
        lancamento.ligacoes[1].Numero("identificador_caixa_geral", t.NumeroMovCaixaGeral).Texto("tipo_movimento", "CG");
        lancamento.contaDebito = contaPortador;
        lancamento.contaCredito = padrao->ContaCaixaDiario->NumeroConta;
        lancamento.valor = t.Conferencia;
        return LancaComChaveDaLoja(Gerente(), Utl(), EmpresaLogada(), lancamento) != 0;
    });
}

bool cMapFechamentoCaixa::LancarGaveta(const cDPCaixa& caixa, const std::string& hora) {
    return Etapa("LancarGaveta", [&] {
        const std::string valores = cUtlGeral::TextoCitado(std::to_string(caixa.Terminal)) + ", " +
                                    LiteralData(caixa.DataAbertura) + ", " + Decimal(caixa.GavetaFinal) +
                                    ", 'NF', " + cUtlGeral::TextoCitado(hora) + ", " +
                                    std::to_string(EmpresaLogada());
        return Gerente().InserirRecordset("saldo_caixa", "caixa, data, saldo, serie_nf, hora_fechamento, empresa",
                                          valores, EmpresaLogada(), false);
    });
}

bool cMapFechamentoCaixa::AtualizarProximoCaixa(const cDPCaixa& caixa) {
    return Etapa("AtualizarProximoCaixa", [&] {
        const std::string empresa = cUtlGeral::TextoCitado(std::to_string(EmpresaLogada()));
        const std::string pk = std::to_string(caixa.PK), terminal = std::to_string(caixa.Terminal);
        auto rs = Gerente().AbreConsulta(
            "SELECT (SELECT P.pk_aberturacaixa FROM abertura_caixa P WHERE P.caixa = AC.caixa AND "
            "P.data_abertura = AC.data_abertura AND P.empresa = AC.empresa AND P.pk_aberturacaixa <> "
            "AC.pk_aberturacaixa AND P.hora_abertura > AC.hora_abertura ORDER BY P.hora_abertura ASC LIMIT 1) "
            "AS proximo_caixa_dia, "
            "(SELECT P.pk_aberturacaixa FROM abertura_caixa P WHERE P.caixa = AC.caixa AND P.empresa = AC.empresa "
            "AND P.data_abertura > AC.data_abertura ORDER BY P.data_abertura ASC,P.codigo ASC LIMIT 1) "
            "AS caixa_proximo_dia FROM abertura_caixa AC WHERE AC.pk_aberturacaixa = " + pk +
                " AND AC.caixa = " + terminal + " AND AC.empresa = " + empresa,
            1);
        if (rs->Eof()) {
            rs->Close();
            return true;
        }
        const int32_t mesmoDia = campo::Longo(*rs, "proximo_caixa_dia");
        const int32_t outroDia = campo::Longo(*rs, "caixa_proximo_dia");
        rs->Close();
        for (int32_t chave : {mesmoDia, outroDia}) {
            if (chave <= 0) continue;
            if (!Gerente().AlterarRecordset("abertura_caixa", "gaveta_inicial = " + Decimal(caixa.GavetaFinal),
                                            "pk_aberturacaixa = " + std::to_string(chave), EmpresaLogada(), false))
                return false;
        }
        return true;
    });
}

bool cMapFechamentoCaixa::FecharAberturaCaixa(const cDPCaixa& caixa, const std::string& hora) {
    return Etapa("FecharAberturaCaixa", [&] {
        if (!Gerente().AlterarRecordset("abertura_caixa",
                                        "data_fechamento = " + LiteralData(caixa.DataAbertura) +
                                            ", hora_fechamento = " + cUtlGeral::TextoCitado(hora) +
                                            ", gaveta_final = " + Decimal(caixa.GavetaFinal) +
                                            ", fechamento_conciliado = True",
                                        "pk_aberturacaixa = " + std::to_string(caixa.PK), EmpresaLogada(), false))
            return false;
        return MarcaMovimentos(caixa, "F");
    });
}

bool cMapFechamentoCaixa::AindaAberta(const cDPCaixa& caixa) {
    auto rs = Gerente().AbreConsulta("SELECT hora_fechamento FROM abertura_caixa WHERE pk_aberturacaixa = " +
                                     std::to_string(caixa.PK) + " FOR UPDATE");
    // Open as the load reads it: a closing time of '0'.
    const bool aberta = !rs->Eof() && campo::Texto(*rs, "hora_fechamento") == "0";
    rs->Close();
    return aberta;
}

bool cMapFechamentoCaixa::MovimentosComoLidos(const cDPCaixa& caixa, bool& mudaram) {
    return Etapa("MovimentosComoLidos", [&] {
        mudaram = false;
        if (!caixa.FigurasLidas) return true;
        std::string figuras;
        auto rs = Gerente().AbreConsulta(SqlFigurasAbertas(std::to_string(caixa.PK)));
        for (; !rs->Eof(); rs->MoveNext())
            AnotaFiguras(figuras, static_cast<int16_t>(campo::Longo(*rs, "codigo_especie")),
                         campo::Duplo(*rs, "valor_venda"), campo::Duplo(*rs, "valor_entrada"),
                         campo::Duplo(*rs, "valor_saida"));
        rs->Close();
        mudaram = figuras != *caixa.FigurasLidas;
        return true;
    });
}

bool cMapFechamentoCaixa::InserirLogSenhas(const std::string& historico, const std::string& tela,
                                           const std::string& nomeUsuario) {
    return Etapa(tela.rfind("Exclusão", 0) == 0 ? "InserirLogSenhasExclusao" : "InserirLogSenhas", [&] {
        const rt::Date agora = rt::Now();
        const std::string valores = LiteralData(agora) + ", " + cUtlGeral::TextoCitado(Hora(agora)) + ", " +
                                    std::to_string(Utl().RetornaCodigoUsuarioLogado()) + ", " +
                                    cUtlGeral::TextoCitado(nomeUsuario) + ", " + cUtlGeral::TextoCitado(historico) +
                                    ", " + cUtlGeral::TextoCitado(tela) + ", '', 'NF'";
        return Gerente().InserirRecordset(
            "log_senhas", "data, hora, codigo_usuario, nome_usuario, historico, tela, observacoes, outros", valores,
            EmpresaLogada(), false);
    });
}

std::shared_ptr<cDPRetorno> cMapFechamentoCaixa::RealizarFechamentoCaixa(
    std::shared_ptr<cDPCaixa>& DPCaixa, std::shared_ptr<rt::Collection>& colTransferencias,
    std::string& strNomeUsuario, bool& bolAtualizarProximoCaixa) {
    std::shared_ptr<cDPRetorno> retorno;
    std::optional<TransacaoPersistencia> transacao;
    auto resultado = Protege("RealizarFechamentoCaixa", std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        NivelConexao nivel(Gerente());
        struct Desfaz {
            std::optional<TransacaoPersistencia>& t;
            ~Desfaz() { t.reset(); }
        } desfaz{transacao};
        if (!DPCaixa) rt::Raise(rt::errnum::ObjectNotSet, "Caixa não informado.");
        retorno = std::make_shared<cDPRetorno>();
        transacao.emplace(Gerente());
        const auto empresa = EmpresaLogadaDados();
        const auto contaDiario = ObterContaCaixaDiario();
        const std::string hora = Hora(rt::Now());
        const cDPCaixa& caixa = *DPCaixa;
        // Closed from another workstation since it was loaded: its cash has
        // been moved once already.
        if (!AindaAberta(caixa)) return Falha(retorno, "Não é possível fechar um caixa que já esta fechado!");
        if (colTransferencias) {
            for (const auto& elemento : *colTransferencias) {
                auto t = elemento.AsObject<cDPFechamentoCaixaConciliado>();
                if (!t || !(t->Conferencia > 0)) continue;
                // One withdrawal, one credit and at most one journal entry per
                // species; the closing data row keeps their keys for the undo.
                if (!RetirarTransferenciaCaixaDiario(caixa, *t, contaDiario))
                    return Falha(retorno, "Ocorreu um problema na retirada de " + t->Especie + " do caixa diário!");
                if (!InserirTransferenciaCaixaGeral(caixa, *t, *empresa))
                    return Falha(retorno, "Ocorreu um problema na entrada de " + t->Especie +
                                              " do caixa do portador " + t->Portador + "!");
                if (!InserirMovimentoContabil(caixa, *t))
                    return Falha(retorno, "Ocorreu um problema no lançamento contábil!");
                if (!InserirDadosFechamentoCaixa(*t))
                    return Falha(retorno, "Ocorreu um problema ao salvar os dados de fechamento do caixa diário!");
            }
        }
        if (!LancarGaveta(caixa, hora) || (bolAtualizarProximoCaixa && !AtualizarProximoCaixa(caixa)))
            return Falha(retorno, "Ocorreu um problema no lançamento da gaveta!");
        if (!FecharAberturaCaixa(caixa, hora) ||
            !InserirLogSenhas("Fechamento do caixa conciliado " + std::to_string(caixa.Terminal),
                              "Fechamento de Caixa conciliado", strNomeUsuario))
            return Falha(retorno, "Ocorreu um problema no fechamento do caixa!");
        // Last before the commit, so that a movement another terminal
        // commits while the closing runs is caught as well (the closing
        // would be stored as complete without it); only the commit's own
        // instant is left uncovered.
        bool mudaram = false;
        if (!MovimentosComoLidos(caixa, mudaram)) return Falha(retorno, "Ocorreu um problema no fechamento do caixa!");
        if (mudaram) return Falha(retorno, kMovimentosMudaram);
        transacao->Confirma();
        retorno->Resultado = true;
        return retorno;
    });
    // After an error in the body: the result made so far, if any.
    return resultado ? resultado : retorno;
}

// ---------------------------------------------------------------- reversal

// Found before anything is removed.
struct cMapFechamentoCaixa::LancamentosDaEspecie {
    int32_t especie = 0;
    std::string nome;
    int32_t retirada = 0;    // movimento_caixa.numero_identificador
    int32_t credito = 0;     // movimento_caixa_geral.numero_identificador
    int32_t lancamento = 0;  // tb_movimento_contabil, 0: none
};

namespace {

std::string LancamentosAlterados(const std::string& especie) {
    return "Os lançamentos de " + especie +
           " deste fechamento foram alterados ou excluídos depois do fechamento. O fechamento do caixa não foi "
           "excluído!";
}

std::string LancamentosIncertos(const std::string& especie) {
    return "Não foi possível identificar os lançamentos de " + especie +
           " deste fechamento. O fechamento do caixa não foi excluído!";
}

}  // namespace

std::vector<std::string> cMapFechamentoCaixa::Chaves(const std::string& sql) {
    std::vector<std::string> chaves;
    auto rs = Gerente().AbreConsulta(sql);
    for (; !rs->Eof(); rs->MoveNext()) chaves.push_back(rt::CStr((*rs)(0L)));
    rs->Close();
    return chaves;
}

// The closing's rows by the keys it kept, each still as the closing made
// it: the withdrawal and the credit of the species with the same amount,
// the journal entry with its two links and two lines. A closing stored
// before the keys were kept is found by the amounts, only where each
// species has exactly one withdrawal and one credit. Any other case is
// refused (recusa) and nothing is removed: deleting fewer rows than the
// closing made would leave its cash booked twice once the register closes
// again.
bool cMapFechamentoCaixa::LocalizarLancamentos(const cDPCaixa& caixa, const std::shared_ptr<rt::Collection>& colTransferencias,
                                               std::vector<LancamentosDaEspecie>& especies, std::string& recusa) {
    return Etapa("LocalizarLancamentos", [&] {
        const std::string empresa = std::to_string(EmpresaLogada());
        const std::string pk = std::to_string(caixa.PK);
        struct Linha {
            int32_t especie, portador;
            std::optional<int32_t> retirada, credito, lancamento;
        };
        std::vector<Linha> linhas;
        {
            auto rs = Gerente().AbreConsulta(
                "SELECT codigo_especie, fk_portador_destino, fk_movimento_caixa, fk_movimento_caixa_geral, "
                "fk_movimento_contabil FROM tb_caixa_dados_fechamento WHERE fk_caixa = " + pk +
                " ORDER BY ctid FOR UPDATE");
            const auto opcional = [&](const char* coluna) -> std::optional<int32_t> {
                const rt::Variant v = (*rs)(coluna);
                if (v.IsNull() || v.IsEmpty()) return std::nullopt;
                return rt::CLng(v);
            };
            for (; !rs->Eof(); rs->MoveNext())
                linhas.push_back({campo::Longo(*rs, "codigo_especie"), campo::Longo(*rs, "fk_portador_destino"),
                                  opcional("fk_movimento_caixa"), opcional("fk_movimento_caixa_geral"),
                                  opcional("fk_movimento_contabil")});
            rs->Close();
        }
        const auto transferencia = [&](int32_t especie) -> std::shared_ptr<cDPFechamentoCaixaConciliado> {
            if (!colTransferencias) return nullptr;
            for (const auto& elemento : *colTransferencias) {
                auto t = elemento.AsObject<cDPFechamentoCaixaConciliado>();
                if (t && Inteiro(t->CodigoEspecie()) == especie) return t;
            }
            return nullptr;
        };
        const auto retiradas = [&](const std::string& condicao) {
            return Chaves("SELECT numero_identificador FROM movimento_caixa WHERE empresa = " + empresa +
                          " AND fk_aberturacaixa = " + pk + " AND codigo_historico = 8 AND " + condicao +
                          " FOR UPDATE");
        };
        const auto creditos = [&](const std::string& condicao) {
            return Chaves("SELECT numero_identificador FROM movimento_caixa_geral WHERE codigo_empresa = " + empresa +
                          " AND codigo_historico = 1 AND " + condicao + " FOR UPDATE");
        };
        const bool comChaves = std::all_of(linhas.begin(), linhas.end(), [](const Linha& l) {
            return l.retirada && l.credito && l.lancamento;
        });
        for (const Linha& l : linhas) {
            LancamentosDaEspecie e;
            e.especie = l.especie;
            const auto t = transferencia(l.especie);
            e.nome = t && !t->Especie.empty() ? t->Especie : ObterDescricaoEspecie(l.especie);
            const std::string especie = " AND especie = " + std::to_string(l.especie);
            if (comChaves) {
                e.retirada = *l.retirada;
                e.credito = *l.credito;
                e.lancamento = *l.lancamento;
                const std::string retirada = std::to_string(e.retirada), credito = std::to_string(e.credito);
                // The credit has the withdrawal's amount, as the closing wrote both.
                const bool inteiros =
                    retiradas("numero_identificador = " + retirada + especie).size() == 1 &&
                    creditos("numero_identificador = " + credito + especie +
                             " AND valor = (SELECT valor FROM movimento_caixa WHERE empresa = " + empresa +
                             " AND numero_identificador = " + retirada + ")")
                            .size() == 1;
                bool lancamentoInteiro = true;
                if (inteiros && e.lancamento > 0) {
                    const std::string k = std::to_string(e.lancamento);
                    lancamentoInteiro =
                        Chaves("SELECT pk_movimento_contabil FROM tb_movimento_contabil WHERE pk_movimento_contabil = " +
                               k + " FOR UPDATE").size() == 1 &&
                        Chaves("SELECT tipo_movimento FROM tb_movimento_fiscal_movimento_contabil WHERE "
                               "fk_movimento_contabil = " + k + " AND empresa = " + empresa +
                               " AND ((tipo_movimento = 'CD' AND identificador_caixa_diario = " + retirada +
                               ") OR (tipo_movimento = 'CG' AND identificador_caixa_geral = " + credito +
                               ")) FOR UPDATE").size() == 2 &&
                        Chaves("SELECT pk_movimento_conta_contabil FROM tb_movimento_conta_contabil WHERE "
                               "fk_movimento_contabil = " + k + " AND empresa = " + empresa + " FOR UPDATE")
                                .size() == 2;
                }
                if (!inteiros || !lancamentoInteiro) {
                    recusa = LancamentosAlterados(e.nome);
                    return false;
                }
                especies.push_back(e);
                continue;
            }
            // Stored before the keys were kept: by the counted amount.
            const auto conta = ObterContaCaixaGeral(l.portador);
            if (!t || !(t->Conferencia > 0) || !conta) {
                recusa = LancamentosIncertos(e.nome);
                return false;
            }
            const std::string valor = " AND valor = " + Decimal(t->Conferencia);
            const auto daEspecie = retiradas("especie = " + std::to_string(l.especie));
            const auto noValor = retiradas("especie = " + std::to_string(l.especie) + valor);
            if (daEspecie.size() != 1 || noValor.size() != 1) {
                recusa = LancamentosIncertos(e.nome);
                return false;
            }
            e.retirada = rt::CLng(rt::Variant(noValor[0]));
            const auto lancamentos = Chaves(
                "SELECT fk_movimento_contabil FROM tb_movimento_fiscal_movimento_contabil WHERE tipo_movimento = 'CD' "
                "AND empresa = " + empresa + " AND identificador_caixa_diario = " + noValor[0] + " FOR UPDATE");
            std::vector<std::string> credito;
            if (lancamentos.size() == 1) {
                e.lancamento = rt::CLng(rt::Variant(lancamentos[0]));
                const auto nomeado = Chaves(
                    "SELECT identificador_caixa_geral FROM tb_movimento_fiscal_movimento_contabil WHERE "
                    "tipo_movimento = 'CG' AND empresa = " + empresa + " AND fk_movimento_contabil = " +
                    lancamentos[0]);
                if (nomeado.size() == 1) credito = creditos("numero_identificador = " + nomeado[0] + especie + valor);
            } else if (lancamentos.empty()) {
                credito = creditos("data = " + LiteralData(caixa.DataAbertura) + " AND numero_da_conta_reduzida = " +
                                   std::to_string(Inteiro(conta->ContaReduzida)) + valor + especie +
                                   " AND complemento_historico = " +
                                   cUtlGeral::TextoCitado(std::string(kHistoricoTransferencia) +
                                                          std::to_string(caixa.Terminal)));
            }
            if (credito.size() != 1) {
                recusa = LancamentosIncertos(e.nome);
                return false;
            }
            e.credito = rt::CLng(rt::Variant(credito[0]));
            especies.push_back(e);
        }
        return true;
    });
}

bool cMapFechamentoCaixa::ExcluirMovimentoContabil(const LancamentosDaEspecie& e) {
    return Etapa("ExcluirMovimentoContabil", [&] {
        if (e.lancamento <= 0) return true;
        // The entry went to the other stores with the closing; its removal
        // goes with the undo. Its lines, links and header were found whole.
        const int32_t empresa = EmpresaLogada();
        const std::string k = std::to_string(e.lancamento);
        const std::string daLoja = "empresa = " + std::to_string(empresa) + " AND fk_movimento_contabil = " + k;
        return Gerente().DeleteSintetico("tb_movimento_centro_custo",
                                         "fk_movimento_conta_contabil IN (SELECT pk_movimento_conta_contabil FROM "
                                         "tb_movimento_conta_contabil WHERE " + daLoja + ")",
                                         empresa, false, false) &&
               Gerente().DeleteSintetico("tb_movimento_conta_contabil", daLoja, empresa, true, false) &&
               Gerente().DeleteSintetico("tb_movimento_fiscal_movimento_contabil", daLoja, empresa, true, false) &&
               Gerente().DeleteSintetico("tb_movimento_contabil", "pk_movimento_contabil = " + k, empresa, true,
                                         false);
    });
}

bool cMapFechamentoCaixa::RemoverTransferenciasCaixas(const cDPCaixa& caixa, const LancamentosDaEspecie& e) {
    return Etapa("RemoverTransferenciasCaixas", [&] {
        return Gerente().DeleteSintetico("movimento_caixa",
                                         "empresa = " + std::to_string(EmpresaLogada()) +
                                             " AND numero_identificador = " + std::to_string(e.retirada) +
                                             " AND fk_aberturacaixa = " + std::to_string(caixa.PK),
                                         EmpresaLogada(), false, false);
    });
}

bool cMapFechamentoCaixa::RemoverTransferenciasCaixaGeral(const LancamentosDaEspecie& e) {
    return Etapa("RemoverTransferenciasCaixaGeral", [&] {
        const std::string empresa = std::to_string(EmpresaLogada());
        const std::string credito = std::to_string(e.credito);
        if (!Gerente().DeleteSintetico("tb_movimento_fiscal_movimento_contabil",
                                       "empresa = " + empresa + " AND identificador_caixa_geral = " + credito,
                                       EmpresaLogada(), false, false))
            return false;
        return Gerente().DeleteSintetico("movimento_caixa_geral",
                                         "codigo_empresa = " + empresa + " AND numero_identificador = " + credito,
                                         EmpresaLogada(), false, false);
    });
}

bool cMapFechamentoCaixa::RemoverGaveta(const cDPCaixa& caixa) {
    return Etapa("RemoverGaveta", [&] {
        return Gerente().DeleteSintetico(
            "saldo_caixa",
            "caixa = " + cUtlGeral::TextoCitado(std::to_string(caixa.Terminal)) +
                " AND data = " + LiteralData(caixa.DataAbertura) + " AND saldo = " + Decimal(caixa.GavetaFinal) +
                " AND hora_fechamento = " + cUtlGeral::TextoCitado(caixa.HoraFechamento) +
                " AND empresa = " + std::to_string(EmpresaLogada()),
            EmpresaLogada(), false, false);
    });
}

bool cMapFechamentoCaixa::ExcluirDadosFechamentoCaixa(const cDPCaixa& caixa) {
    return Etapa("ExcluirDadosFechamentoCaixa", [&] {
        return Gerente().DeleteSintetico("tb_caixa_dados_fechamento", "fk_caixa = " + std::to_string(caixa.PK),
                                         EmpresaLogada(), false, false);
    });
}

bool cMapFechamentoCaixa::ReabrirAberturaCaixa(const cDPCaixa& caixa) {
    return Etapa("ReabrirAberturaCaixa", [&] {
        if (!Gerente().AlterarRecordset("abertura_caixa",
                                        "data_fechamento = Null, hora_fechamento = '0', gaveta_final = 0, "
                                        "fechamento_conciliado = False",
                                        "pk_aberturacaixa = " + std::to_string(caixa.PK), EmpresaLogada(), false))
            return false;
        return MarcaMovimentos(caixa, "A");
    });
}

std::shared_ptr<cDPRetorno> cMapFechamentoCaixa::ExcluirFechamentoCaixa(std::shared_ptr<cDPCaixa>& DPCaixa,
                                                                        std::shared_ptr<rt::Collection>& colTransferencias,
                                                                        std::string& strNomeUsuario) {
    std::shared_ptr<cDPRetorno> retorno;
    std::optional<TransacaoPersistencia> transacao;
    auto resultado = Protege("ExcluirFechamentoCaixa", std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        NivelConexao nivel(Gerente());
        struct Desfaz {
            std::optional<TransacaoPersistencia>& t;
            ~Desfaz() { t.reset(); }
        } desfaz{transacao};
        if (!DPCaixa) rt::Raise(rt::errnum::ObjectNotSet, "Caixa não informado.");
        retorno = std::make_shared<cDPRetorno>();
        transacao.emplace(Gerente());
        const cDPCaixa& caixa = *DPCaixa;
        std::vector<LancamentosDaEspecie> especies;
        std::string recusa;
        if (!LocalizarLancamentos(caixa, colTransferencias, especies, recusa))
            return Falha(retorno, recusa.empty() ? "Ocorreu um problema na exclusão do fechamento do caixa!" : recusa);
        for (const auto& e : especies) {
            if (!ExcluirMovimentoContabil(e))
                return Falha(retorno, "Ocorreu um problema na exclusão do movimento contábil!");
            if (!RemoverTransferenciasCaixas(caixa, e))
                return Falha(retorno, "Ocorreu um problema na exclusão de " + e.nome + " do caixa diário!");
            if (!RemoverTransferenciasCaixaGeral(e))
                return Falha(retorno, "Ocorreu um problema na exclusão de " + e.nome + " do caixa geral!");
        }
        if (!RemoverGaveta(caixa)) return Falha(retorno, "Ocorreu um problema ao remover o saldo da gaveta!");
        if (!ExcluirDadosFechamentoCaixa(caixa))
            return Falha(retorno, "Ocorreu um problema ao exluir os dados de fechamento do caixa!");
        if (!ReabrirAberturaCaixa(caixa)) return Falha(retorno, "Ocorreu um problema na reabertura do caixa!");
        if (!InserirLogSenhas("Exclusão de Fechamento do caixa conciliado " + std::to_string(caixa.Terminal),
                              "Exclusão de Fechamento de Caixa conciliado", strNomeUsuario))
            return Falha(retorno, "Ocorreu um problema no fechamento do caixa!");
        transacao->Confirma();
        retorno->Resultado = true;
        return retorno;
    });
    // After an error in the body: the result made so far, if any.
    return resultado ? resultado : retorno;
}

// ---------------------------------------------------------------- queries

std::string cMapFechamentoCaixa::CondicaoAbertura(const std::string& strData, int32_t caixa) {
    const auto data = DataEstrita(strData);
    return "data_abertura = " + LiteralData(data ? *data : rt::Date()) + " AND caixa = " + std::to_string(caixa) +
           " AND empresa = " + cUtlGeral::TextoCitado(std::to_string(EmpresaLogada()));
}

std::shared_ptr<rt::Collection> cMapFechamentoCaixa::Textos(const std::string& sql, const char* coluna,
                                                            int32_t primeira) {
    auto colecao = std::make_shared<rt::Collection>();
    auto rs = Gerente().AbreConsulta(sql);
    for (int32_t i = primeira; !rs->Eof(); rs->MoveNext(), ++i)
        colecao->Add(rt::Variant(campo::Texto(*rs, coluna)), std::to_string(i));
    rs->Close();
    return colecao;
}

std::shared_ptr<rt::Collection> cMapFechamentoCaixa::ObterCaixasDia(std::string& strData) {
    return Protege("ObterCaixasDia", std::shared_ptr<rt::Collection>(), [&] {
        const auto data = DataEstrita(strData);
        return Textos("SELECT DISTINCT caixa FROM abertura_caixa WHERE data_abertura = " +
                          LiteralData(data ? *data : rt::Date()) +
                          " AND empresa = " + cUtlGeral::TextoCitado(std::to_string(EmpresaLogada())),
                      "caixa", 1);
    });
}

std::shared_ptr<rt::Collection> cMapFechamentoCaixa::ObterUsuariosCaixa(std::string& strData, int32_t& lngCaixa) {
    return Protege("ObterUsuariosCaixa", std::shared_ptr<rt::Collection>(), [&] {
        return Textos("SELECT DISTINCT codigo FROM abertura_caixa WHERE " + CondicaoAbertura(strData, lngCaixa) +
                          " ORDER BY codigo",
                      "codigo", 0);
    });
}

std::shared_ptr<rt::Collection> cMapFechamentoCaixa::ObterAberturasUsuario(std::string& strData, int32_t& lngCaixa,
                                                                          int32_t& lngUsuario) {
    return Protege("ObterAberturasUsuario", std::shared_ptr<rt::Collection>(), [&] {
        return Textos("SELECT hora_abertura FROM abertura_caixa WHERE " + CondicaoAbertura(strData, lngCaixa) +
                          " AND codigo = " + std::to_string(lngUsuario) + " ORDER BY hora_abertura",
                      "hora_abertura", 0);
    });
}

std::string cMapFechamentoCaixa::ObterNomeUsuario(int32_t& lngUsuario) {
    return Protege("ObterNomeUsuario", std::string(), [&] {
        auto rs = Gerente().AbreConsulta("SELECT nome FROM usuario WHERE codigo = " + std::to_string(lngUsuario), 1);
        const std::string nome = rs->Eof() ? std::string() : campo::Texto(*rs, "nome");
        rs->Close();
        return nome;
    });
}

std::shared_ptr<cDPCaixa> cMapFechamentoCaixa::ObterCaixa(std::string& strData, int32_t& lngCaixa,
                                                          int32_t& lngUsuario, std::string& strAbertura) {
    return Protege("ObterCaixa", std::shared_ptr<cDPCaixa>(), [&]() -> std::shared_ptr<cDPCaixa> {
        auto rs = Gerente().AbreConsulta("SELECT * FROM abertura_caixa WHERE " + CondicaoAbertura(strData, lngCaixa) +
                                             " AND codigo = " + std::to_string(lngUsuario) +
                                             " AND hora_abertura = " + cUtlGeral::TextoCitado(strAbertura) +
                                             " ORDER BY pk_aberturacaixa",
                                         1);
        if (rs->Eof()) {
            rs->Close();
            return nullptr;
        }
        auto caixa = std::make_shared<cDPCaixa>();
        caixa->PK = campo::Longo(*rs, "pk_aberturacaixa");
        caixa->DataAbertura = campo::Data(*rs, "data_abertura");
        caixa->Terminal = lngCaixa;
        caixa->CodigoFuncionario = lngUsuario;
        const rt::Variant hora = (*rs)("hora_fechamento");
        caixa->HoraFechamento = hora.IsNull() ? std::string() : rt::CStr(hora);
        caixa->HoraAbertura = campo::Texto(*rs, "hora_abertura");
        caixa->GavetaInicial = campo::Duplo(*rs, "gaveta_inicial");
        caixa->GavetaFinal = campo::Duplo(*rs, "gaveta_final");
        caixa->CaixaFechado = hora.IsNull() || rt::CStr(hora) != "0";
        rs->Close();
        return caixa;
    });
}

std::shared_ptr<rt::Collection> cMapFechamentoCaixa::ObterMovimentacoesCaixa(std::shared_ptr<cDPCaixa>& DPCaixa) {
    return Protege("ObterMovimentacoesCaixa", std::shared_ptr<rt::Collection>(), [&] {
        if (!DPCaixa) rt::Raise(rt::errnum::ObjectNotSet, "Caixa não informado.");
        const std::string pk = std::to_string(DPCaixa->PK);
        std::string sql;
        if (DPCaixa->CaixaFechado) {
            sql = "SELECT codigo_especie, fk_portador_destino AS portador_destino, valor_vendas AS valor_venda, "
                  "valor_entradas AS valor_entrada, valor_saidas AS valor_saida FROM tb_caixa_dados_fechamento "
                  "WHERE fk_caixa = " + pk + " ORDER BY ctid";
        } else {
            sql = SqlFigurasAbertas(pk);
        }
        auto colecao = std::make_shared<rt::Collection>();
        std::string figuras;
        auto rs = Gerente().AbreConsulta(sql);
        int32_t i = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto s = std::make_shared<cDPSaldoCaixa>();
            s->Especie = static_cast<int16_t>(campo::Longo(*rs, "codigo_especie"));
            s->Descricao = ObterDescricaoEspecie(s->Especie);
            s->PortadorDestino = campo::Longo(*rs, "portador_destino");
            s->ValorVendas = campo::Duplo(*rs, "valor_venda");
            s->ValorEntradas = campo::Duplo(*rs, "valor_entrada");
            s->ValorSaidas = campo::Duplo(*rs, "valor_saida");
            if (!DPCaixa->CaixaFechado)
                AnotaFiguras(figuras, s->Especie, s->ValorVendas, s->ValorEntradas, s->ValorSaidas);
            colecao->Add(rt::Variant(s), std::to_string(++i));
        }
        rs->Close();
        if (!DPCaixa->CaixaFechado) DPCaixa->FigurasLidas = figuras;
        if (i == 0 && DPCaixa->GavetaInicial > 0) {
            auto s = std::make_shared<cDPSaldoCaixa>();
            s->Especie = 1;
            s->Descricao = "DINHEIRO";
            s->PortadorDestino = 1;
            colecao->Add(rt::Variant(s), "1");
        }
        return colecao;
    });
}

std::shared_ptr<rt::Collection> cMapFechamentoCaixa::ObterLancamentosTransferenciaCaixa(
    int32_t lngCaixa, std::shared_ptr<cDPContaContabil>& DPConta) {
    return Protege("ObterLancamentosTransferenciaCaixa", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        if (!DPConta) rt::Raise(rt::errnum::ObjectNotSet, "Conta não informada.");
        auto rs = Gerente().AbreConsulta(
            "SELECT numero_identificador, valor, fk_aberturacaixa, complemento_historico, data_movimentacao FROM "
            "movimento_caixa WHERE fk_aberturacaixa = " + std::to_string(lngCaixa) +
            " AND numero_da_conta_reduzida = " + std::to_string(Inteiro(DPConta->ContaReduzida)) +
            " AND credito_ou_debito = 'D' ORDER BY numero_identificador");
        auto colecao = std::make_shared<rt::Collection>();
        int32_t i = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto m = std::make_shared<cMovimentoCaixa>();
            m->NumeroIdentificador = campo::Longo(*rs, "numero_identificador");
            m->valor = campo::Moeda(*rs, "valor");
            m->PkAberturaCaixa = campo::Longo(*rs, "fk_aberturacaixa");
            m->ComplementoHistorico = campo::Texto(*rs, "complemento_historico");
            m->DataMovimentacao = campo::Data(*rs, "data_movimentacao");
            colecao->Add(rt::Variant(m), std::to_string(++i));
        }
        rs->Close();
        return colecao;
    });
}

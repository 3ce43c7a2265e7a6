#include <mappers/faturamento/cMapFormaFaturamento.h>

#include <mappers/configuracao/cMapPlanoConta.h>
#include <mappers/frame/Campos.h>

#include <core/TravaCadastro.h>

#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/TiposContaFormaFaturamento.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/faturamento/cDPFormaFaturamento.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cMapFormaFaturamento, "Jarnel.cMapFormaFaturamento");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

const char* kTela = "Cadastro Forma Faturamento";

uint8_t Byte(ado::Recordset& rs, const char* coluna) { return static_cast<uint8_t>(campo::Longo(rs, coluna)); }

std::shared_ptr<cDPFormaFaturamento> Forma(ado::Recordset& rs) {
    auto f = std::make_shared<cDPFormaFaturamento>();
    f->Codigo = static_cast<int16_t>(campo::Longo(rs, "codigo"));
    f->ChaveColecao = f->Codigo;
    f->Descricao = campo::Texto(rs, "descricao");
    f->InfluenciaEstoque = Byte(rs, "influencia_estoque");
    f->DigitacaoGrade = Byte(rs, "digitacao_grade");
    f->UtilizaPrecoCusto = Byte(rs, "forma_preco");
    f->Transito = Byte(rs, "transito");
    f->EntradaSaida = campo::Texto(rs, "entrada_saida");
    f->Contrapartida = Byte(rs, "contrapartida");
    f->Inativo = Byte(rs, "inativo");
    f->Empresa = campo::Longo(rs, "empresa");
    f->TipoCliente = campo::Texto(rs, "tipo_cliente");
    f->TipoDevolucao = Byte(rs, "tipo_devolucao");
    f->MensagemRetencao = campo::Texto(rs, "mensagem_retencao");
    f->MensagemReducao = campo::Texto(rs, "mensagem_reducao");
    f->MensagemPadrao = campo::Texto(rs, "mensagem_padrao");
    f->MensagemIsento = campo::Texto(rs, "mensagem_isento");
    f->PadraoPDV = Byte(rs, "padraopdv");
    f->TransferenciaCredito = campo::Longo(rs, "transferencia_credito") != 0 ? "1" : "0";
    f->OperacaoInterEstadual = static_cast<int16_t>(campo::Longo(rs, "operacao_interestadual"));
    return f;
}

const std::vector<cMapeador::CampoPesquisa>& Campos() {
    static const std::vector<cMapeador::CampoPesquisa> campos = {
        {"Descrição", "FF.descricao", "forma_faturamento", eTipodeDados::Alfanumerico},
        {"Código", "FF.codigo", "forma_faturamento", eTipodeDados::Numerico},
    };
    return campos;
}

}  // namespace

cMapFormaFaturamento::cMapFormaFaturamento() : cMapeador("cMapFormaFaturamento", Nivel::Proprio) {}

bool cMapFormaFaturamento::BuscaDadosFormaFaturamento(int32_t& lngPKCodigo, bool& bolPreencheVetor,
                                                      RefOpcional<std::shared_ptr<rt::Collection>> colColecao,
                                                      RefOpcional<std::shared_ptr<cCondicao>> strCondicao,
                                                      const std::string& strEntradaSaida, RefOpcional<bool> bolInativos) {
    return Protege("BuscaDadosFormaFaturamento", false, [&] {
        auto& condicao = strCondicao();
        if (condicao && !condicao->Vazia())
            ExigeColunasProprias(*condicao, Campos(),
                                 {"FF.inativo", "FF.entrada_saida", "FF.padraopdv", "FF.influencia_estoque",
                                  "FF.transito", "FF.empresa", "FF.tipo_cliente"});
        std::shared_ptr<cCondicao> c = condicao;
        if (!c || c->Vazia())
            c = cColecaoMetaDados::CondicaoFixa("FF.codigo", Op::Igual, Como::Numero, std::to_string(lngPKCodigo));
        if (!strEntradaSaida.empty())
            c = cCondicao::E(c, cColecaoMetaDados::CondicaoFixa("FF.entrada_saida", Op::Igual, Como::Texto, strEntradaSaida));
        if (!bolInativos()) c = cCondicao::E(c, cColecaoMetaDados::CondicaoFixa("FF.inativo", Op::Igual, Como::Numero, "0"));
        if (!bolPreencheVetor) return false;
        auto& colecao = colColecao();
        if (!colecao) colecao = std::make_shared<rt::Collection>();
        return PreencheColecao("SELECT FF.* FROM forma_faturamento FF", c, "FF.codigo", *colecao,
                               [](ado::Recordset& rs, std::string& chave) -> rt::ObjectPtr {
                                   auto f = Forma(rs);
                                   chave = std::to_string(f->Codigo);
                                   return f;
                               });
    });
}

bool cMapFormaFaturamento::PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int16_t intCodigo,
                                          std::string& strDescricao, uint8_t& bytInfluenciaEstoque,
                                          uint8_t& bytDigitacaoGrade, uint8_t& bytUtilizaPrecoCusto,
                                          uint8_t& bytTransito, std::string& strEntradaSaida,
                                          uint8_t& bytContrapartida, uint8_t& bytInativo, int32_t& lngEmpresa,
                                          std::string& strTipoCliente, uint8_t& bytTipoDevolucao,
                                          std::string& strMensagemRetencao, std::string& strMensagemReducao,
                                          std::string& strMensagemPadrao, std::string& strMensagemIsento,
                                          uint8_t bytPadraoPDV, uint8_t bytTransferenciaCredito,
                                          int16_t& intOperacaoInterEstadual) {
    return Protege("PreencheObjeto", false, [&] {
        auto f = std::make_shared<cDPFormaFaturamento>();
        f->Codigo = intCodigo;
        f->ChaveColecao = intCodigo;
        f->Descricao = strDescricao;
        f->InfluenciaEstoque = bytInfluenciaEstoque;
        f->DigitacaoGrade = bytDigitacaoGrade;
        f->UtilizaPrecoCusto = bytUtilizaPrecoCusto;
        f->Transito = bytTransito;
        f->EntradaSaida = strEntradaSaida;
        f->Contrapartida = bytContrapartida;
        f->Inativo = bytInativo;
        f->Empresa = lngEmpresa;
        f->TipoCliente = strTipoCliente;
        f->TipoDevolucao = bytTipoDevolucao;
        f->MensagemRetencao = strMensagemRetencao;
        f->MensagemReducao = strMensagemReducao;
        f->MensagemPadrao = strMensagemPadrao;
        f->MensagemIsento = strMensagemIsento;
        f->PadraoPDV = bytPadraoPDV;
        f->TransferenciaCredito = bytTransferenciaCredito != 0 ? "1" : "0";
        f->OperacaoInterEstadual = intOperacaoInterEstadual;
        if (!colColecao) colColecao = std::make_shared<rt::Collection>();
        colColecao->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(std::to_string(intCodigo)));
        return true;
    });
}

bool cMapFormaFaturamento::PreencheDPFormaFaturamento(std::shared_ptr<cDPFormaFaturamento>& CDPFormaFatu) {
    return Protege("PreencheDPFormaFaturamento", false, [&] {
        if (!CDPFormaFatu) return false;
        int32_t codigo = CDPFormaFatu->Codigo;
        bool preenche = true, inativos = true;
        std::shared_ptr<rt::Collection> colecao;
        std::shared_ptr<cCondicao> nenhuma;
        if (!BuscaDadosFormaFaturamento(codigo, preenche, colecao, nenhuma, "", inativos)) return false;
        CDPFormaFatu = colecao->ItemAs<cDPFormaFaturamento>(rt::Variant(std::to_string(codigo)));
        return true;
    });
}

bool cMapFormaFaturamento::VerificaSeJaExistePadraoPDVMarcado(int32_t lngCodigo) {
    return Protege("VerificaSeJaExistePadraoPDVMarcado", false, [&] {
        auto c = cCondicao::E(cColecaoMetaDados::CondicaoFixa("FF.padraopdv", Op::Igual, Como::Numero, "1"),
                              cColecaoMetaDados::CondicaoFixa("FF.codigo", Op::Diferente, Como::Numero,
                                                              std::to_string(lngCodigo)));
        int32_t codigo = 0;
        bool preenche = true, inativos = true;
        std::shared_ptr<rt::Collection> colecao;
        return BuscaDadosFormaFaturamento(codigo, preenche, colecao, c, "", inativos);
    });
}

void cMapFormaFaturamento::PreencheComboPesquisaFormaFat(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    Protege("PreencheComboPesquisaFormaFat", 0, [&] {
        PreencheCampos(colColecaoMetaDados, cDPMetaDado, Campos());
        return 0;
    });
}

std::shared_ptr<cDPFormaFaturamento> cMapFormaFaturamento::BuscaDadosFormaFaturamentoAtualizador(int32_t& lngPKCodigo) {
    return Protege("BuscaDadosFormaFaturamentoAtualizador", std::shared_ptr<cDPFormaFaturamento>(),
                   [&]() -> std::shared_ptr<cDPFormaFaturamento> {
        auto rs = Consulta(Utl().sqlNumero("SELECT FF.* FROM forma_faturamento FF WHERE ", 2, "FF.codigo = ", lngPKCodigo));
        if (!rs) return nullptr;
        if (rs->Eof()) {
            rs->Close();
            return nullptr;
        }
        // The updater reads padraopdv as it is: a Null there is an error.
        if ((*rs)("padraopdv").IsNull()) rt::Raise(rt::errnum::InvalidUseOfNull);
        auto f = Forma(*rs);
        rs->Close();
        f->TransferenciaCredito = "0";
        return f;
    });
}

std::shared_ptr<cDPFormaFaturamento> cMapFormaFaturamento::ObterFormaFaturamento(int32_t& lngCodigo) {
    return Protege("ObterFormaFaturamento", std::shared_ptr<cDPFormaFaturamento>(),
                   [&]() -> std::shared_ptr<cDPFormaFaturamento> {
        auto rs = Consulta(Utl().sqlNumero("SELECT * FROM forma_faturamento WHERE ", 2, "codigo = ", lngCodigo));
        if (!rs) return nullptr;
        auto f = rs->Eof() ? std::make_shared<cDPFormaFaturamento>() : Forma(*rs);
        rs->Close();
        return f;
    });
}

bool cMapFormaFaturamento::VerificaMovimentacao(int32_t empresa, int32_t codigo) {
    const bool usada = EmMovimento(empresa, codigo);
    if (usada) Erros().Alerta("Registro com movimentação no sistema!");
    return usada;
}

bool cMapFormaFaturamento::EmMovimento(int32_t empresa, int32_t codigo) {
    auto& u = Utl();
    const std::string daEmpresa = u.sqlNumero("", 2, "empresa = ", empresa);
    const std::string doTipo = u.sqlNumero("", 2, " AND tipo_do_documento = ", codigo) + " AND sequencia > 0";
    auto rs = Consulta("SELECT sequencia FROM movimento_cabecalho_nota_fiscal_saida WHERE " + daEmpresa + doTipo +
                           " UNION SELECT sequencia FROM movimento_cabecalho_nota_fiscal_entrada WHERE " + daEmpresa +
                           doTipo + " UNION SELECT sequencia FROM movimento_cabecalho_nota_fiscal_devolvida WHERE " +
                           daEmpresa + doTipo + " UNION SELECT codigo FROM condicao_pagamento WHERE " + daEmpresa +
                           u.sqlNumero("", 2, " AND vista_prazo = ", codigo),
                       1);
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Falha ao verificar a movimentação da forma de faturamento");
    const bool usada = !rs->Eof();
    rs->Close();
    return usada;
}

bool cMapFormaFaturamento::VerificaAlteracao(int16_t& intEmpresa, int16_t& intCodigo, uint8_t& bytBaixaEstoque,
                                             uint8_t& bytTransito) {
    return Protege("VerificaAlteracao", false, [&] {
        auto& u = Utl();
        auto rs = Consulta(u.sqlNumero("SELECT codigo FROM forma_faturamento WHERE ", 2, "empresa = ", intEmpresa) +
                               u.sqlNumero("", 2, " AND codigo = ", intCodigo) +
                               u.sqlNumero("", 2, " AND (COALESCE(influencia_estoque, 0) <> ", bytBaixaEstoque) +
                               u.sqlNumero("", 2, " OR COALESCE(transito, 0) <> ", bytTransito) + ")",
                           1);
        if (!rs) return false;
        const bool mudou = !rs->Eof();
        rs->Close();
        if (!mudou) return false;
        return VerificaMovimentacao(intEmpresa, intCodigo);
    });
}

bool cMapFormaFaturamento::ExcluiContas(int32_t codigo) {
    // Through a query, so that a failing statement fails the save (a plain
    // statement's error would read as "no row deleted").
    auto rs = Gerente().AbreConsulta(Utl().sqlNumero(
        "WITH apagadas AS (DELETE FROM tb_forma_faturamento_conta WHERE ", 2, "fk_forma_faturamento = ", codigo) +
        " RETURNING 1) SELECT count(*) AS n FROM apagadas");
    if (!rs) return false;
    rs->Close();
    return true;
}

bool cMapFormaFaturamento::InserirContasPadrao(const std::shared_ptr<cDPContasPadrao>& contas, int16_t codigo,
                                               int32_t empresa) {
    if (!contas) return false;
    if (!ExcluiContas(codigo)) return false;
    auto& u = Utl();
    for (const auto& t : kTiposContaFormaFaturamento) {
        const auto& conta = (*contas).*(t.conta);
        if (!conta) continue;
        const std::string sql = "INSERT INTO tb_forma_faturamento_conta (fk_conta, fk_forma_faturamento, empresa, "
                                "tipo_conta) VALUES (" + u.sqlTexto("", 2, "", conta->NumeroConta) + ", " +
                                std::to_string(codigo) + ", " + std::to_string(empresa) + ", " +
                                cUtlGeral::TextoCitado(t.tipo) + ")";
        if (Gerente().ExecutaNaoQuery(sql) != 1) return false;
    }
    return true;
}

bool cMapFormaFaturamento::PersisteDadosnaTabela(cDPFormaFaturamento& f, bool bolAlterar) {
    auto& u = Utl();
    auto texto = [&](const std::string& v) { return cUtlGeral::TextoCitado(v); };
    auto n = [](int64_t v) { return std::to_string(v); };
    const bool replica = ReplicaCadastro();
    const std::string credito = f.TransferenciaCredito == "1" ? "'1'" : "'0'";
    const std::string petroleo = f.EntradaPetroleo == "S" ? "'S'" : "'N'";
    if (bolAlterar) {
        const std::string campos =
            "codigo = " + n(f.Codigo) + ", descricao = " + texto(f.Descricao) + ", influencia_estoque = " +
            n(f.InfluenciaEstoque) + ", digitacao_grade = " + n(f.DigitacaoGrade) + ", forma_preco = " +
            n(f.UtilizaPrecoCusto) + ", transito = " + n(f.Transito) + ", entrada_saida = " + texto(f.EntradaSaida) +
            ", contrapartida = " + n(f.Contrapartida) + ", inativo = " + n(f.Inativo) + ", tipo_cliente = " +
            texto(f.TipoCliente) + ", tipo_devolucao = " + n(f.TipoDevolucao) + ", mensagem_retencao = " +
            texto(f.MensagemRetencao) + ", mensagem_reducao = " + texto(f.MensagemReducao) + ", mensagem_padrao = " +
            texto(f.MensagemPadrao) + ", mensagem_isento = " + texto(f.MensagemIsento) + ", padraopdv = " +
            n(f.PadraoPDV) + ", transferencia_credito = " + credito + ", operacao_com_combustivel = " + petroleo +
            ", operacao_interestadual = " + n(f.OperacaoInterEstadual);
        if (!Gerente().AlterarRecordset("forma_faturamento", campos, u.sqlNumero("", 2, "codigo = ", f.Codigo),
                                        f.Empresa, replica))
            return false;
    } else {
        // A code the caller gave is kept (its duplicate fails on the key).
        if (f.Codigo <= 0) f.Codigo = static_cast<int16_t>(ProximoCodigo("forma_faturamento", "codigo"));
        f.ChaveColecao = f.Codigo;
        const std::string valores =
            n(f.Codigo) + ", " + texto(f.Descricao) + ", " + n(f.InfluenciaEstoque) + ", " + n(f.DigitacaoGrade) + ", " +
            n(f.UtilizaPrecoCusto) + ", " + n(f.Transito) + ", " + texto(f.EntradaSaida) + ", " + n(f.Contrapartida) +
            ", " + n(f.Inativo) + ", " + n(f.Empresa) + ", " + texto(f.TipoCliente) + ", " + n(f.TipoDevolucao) + ", " +
            texto(f.MensagemRetencao) + ", " + texto(f.MensagemReducao) + ", " + texto(f.MensagemPadrao) + ", " +
            texto(f.MensagemIsento) + ", " + n(f.PadraoPDV) + ", " + credito + ", " + petroleo + ", " +
            n(f.OperacaoInterEstadual);
        if (!Gerente().InserirRecordset("forma_faturamento",
                                        "codigo, descricao, influencia_estoque, digitacao_grade, forma_preco, transito, "
                                        "entrada_saida, contrapartida, inativo, empresa, tipo_cliente, tipo_devolucao, "
                                        "mensagem_retencao, mensagem_reducao, mensagem_padrao, mensagem_isento, "
                                        "padraopdv, transferencia_credito, operacao_com_combustivel, "
                                        "operacao_interestadual",
                                        valores, f.Empresa, replica))
            return false;
    }
    if (!InserirContasPadrao(f.Contas, f.Codigo, f.Empresa)) return false;
    return Audita((bolAlterar ? "Alterado Forma Faturamento " : "Inserido Forma Faturamento ") + f.Descricao, kTela,
                  f.Empresa);
}

bool cMapFormaFaturamento::Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar) {
    return SalvaColecao("Salvar", colColecao, [&](const rt::Variant& elemento) {
        auto f = elemento.AsObject<cDPFormaFaturamento>();
        if (!f) return false;
        return PersisteDadosnaTabela(*f, bolAlterar);
    });
}

// The form is taken before its movement is asked for, so an invoice given
// the form by another workstation in between is seen (the invoice's save
// reads the form FOR SHARE); the refusal is told once the form is let go.
bool cMapFormaFaturamento::Excluir(int16_t& intCodigo, int32_t& lngEmpresa, std::string& strNome) {
    bool usada = false;
    const bool excluiu = Protege("Excluir", false, [&] {
        if (!ConfirmaExclusao()) return false;
        if (intCodigo < 3) {
            Erros().Alerta("Registro não permitido para exclusão por ser padrão do sistema!");
            return false;
        }
        const std::string daForma = Utl().sqlNumero("", 2, "codigo = ", intCodigo);
        TransacaoPersistencia transacao(Gerente());
        trava_cadastro::ParaExcluir(Gerente(), "forma_faturamento", daForma);
        usada = EmMovimento(lngEmpresa, intCodigo);
        if (usada) return false;
        if (!Gerente().DeleteSintetico("forma_faturamento", daForma, lngEmpresa, false, ReplicaCadastro())) return false;
        if (!ExcluiContas(intCodigo)) return false;
        if (!Audita("Exclusão Forma Faturamento " + strNome, kTela, lngEmpresa)) return false;
        transacao.Confirma();
        return true;
    });
    if (usada) Erros().Alerta("Registro com movimentação no sistema!");
    return excluiu;
}

std::shared_ptr<cDPContasPadrao> cMapFormaFaturamento::ObterContasPadrao(int16_t& intForma,
                                                                         RefOpcional<int32_t> lngCondicao) {
    return Protege("ObterContasPadrao", std::shared_ptr<cDPContasPadrao>(), [&] {
        auto& u = Utl();
        const int32_t condicao = lngCondicao();
        std::string de, filtro;
        if (intForma != 0 || condicao <= 0) {
            de = "tb_forma_faturamento_conta FFC";
            filtro = u.sqlNumero("", 2, "FFC.fk_forma_faturamento = ", intForma);
        } else {
            de = "tb_forma_faturamento_conta FFC LEFT JOIN condicao_pagamento CP ON FFC.fk_forma_faturamento = "
                 "CP.vista_prazo";
            filtro = u.sqlNumero("", 2, "CP.codigo = ", condicao);
        }
        auto contas = std::make_shared<cDPContasPadrao>();
        cMapPlanoConta plano;
        for (const auto& t : kTiposContaFormaFaturamento) {
            auto rs = Consulta("SELECT FFC.fk_conta FROM " + de + " WHERE " + filtro + " AND FFC.tipo_conta = " +
                                   cUtlGeral::TextoCitado(t.tipo),
                               1);
            if (!rs) continue;
            if (rs->Eof()) {
                rs->Close();
                continue;
            }
            std::string numero = campo::Texto(*rs, "fk_conta");
            rs->Close();
            int32_t reduzida = 0;
            (*contas).*(t.conta) = plano.ObterContaContabil(numero, reduzida);
        }
        return contas;
    });
}

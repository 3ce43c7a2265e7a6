#include <rules/cMovimentoCaixa.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>
#include <rules/mdl_Controle.h>

#include <core/cUtlGeral.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cMovimentoCaixa, "Lorvan.cMovimentoCaixa");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaMovimentoCaixa = "movimento_caixa";
constexpr std::string_view kSequenciaMovimentoCaixa = "movimento_caixa_numero_identificador_seq";

std::string DataDoTexto(std::string_view pData) {
    return mFuncoesDiversas::FormataDataSql(rt::CDate(rt::Variant(std::string(pData))));
}

std::string ChaveMovimentoCaixa(int32_t empresa, std::string_view data, int32_t numero) {
    return "empresa = " + std::to_string(empresa) + " AND data = " + DataDoTexto(data) +
           " AND numero_identificador = " + std::to_string(numero);
}

} // namespace

entidade::Colunas cMovimentoCaixa::Colunas() {
    return {
        {"empresa", &Empresa},
        {"data", &Data},
        {"numero_identificador", &NumeroIdentificador},
        {"caixa", &Caixa},
        {"codigo_responsavel", &CodigoResponsavel},
        {"numero_do_movimento", &NumeroMovimento},
        {"numero_da_conta", &NumeroConta},
        {"numero_da_conta_reduzida", &NumeroContaReduzida},
        {"digito_da_conta", &DigitoConta},
        {"credito_ou_debito", &CreditoOuDebito},
        {"valor", &valor},
        {"especie", &Especie},
        {"codigo_historico", &CodigoHistorico},
        {"complemento_historico", &ComplementoHistorico},
        {"data_de_emissao", &DataEmissao},
        {"data_do_vencimento", &DataVencimento},
        {"data_movimentacao", &DataMovimentacao},
        {"codigo_do_cliente", &CodigoCliente},
        {"nome_do_cliente", &NomeCliente},
        {"codigo_emitido", &CodigoEmitido},
        {"nome_emitido", &NomeEmitido},
        {"tipo_documento", &TipoDocumento},
        {"forma_contas", &FormaContas},
        {"numero_da_duplicata", &NumeroDuplicata},
        {"valor_do_vencimento", &ValorVencimento},
        {"saldo", &Saldo},
        {"tipo_de_lancamento", &TipoLancamento},
        {"tipo_conta", &TipoConta},
        {"serie_nota", &SerieNota},
        {"caixa_fechado", &CaixaFechado},
        {"observacoes", &Observacoes},
        {"relacao_pagar_receber", &RelacaoPagarReceber},
        {"fk_aberturacaixa", &PkAberturaCaixa},
        {"centro_custo", &Cod_Custo},
    };
}

bool cMovimentoCaixa::LocalizarCodigo(int32_t pEmpresa, std::string_view pData, int32_t pNumeroIdentificador) {
    try {
        const std::string condicao = " WHERE " + ChaveMovimentoCaixa(pEmpresa, pData, pNumeroIdentificador);
        return LeLinhaComCaixa(lorvan::Conexao, SqlSelect(Colunas(), kTabelaMovimentoCaixa, condicao), Colunas(),
                               Copia::Estrita);
    } catch (const std::exception& e) {
        CaixaNumeroDescricao(e);  // a date text that is no date
        return false;
    }
}

bool cMovimentoCaixa::LocalizarNome(std::string_view pNome) {
    return LeLinhaComCaixa(
        lorvan::Conexao,
        SqlSelect(Colunas(), kTabelaMovimentoCaixa, " WHERE Nome = " + cUtlGeral().preparaTexto(pNome)), Colunas(),
        Copia::Estrita);
}

int32_t cMovimentoCaixa::ProximoNumeroIdentificador(int32_t, std::string_view) {
    return lorvan::ProximaSequenciaPrefixada(kSequenciaMovimentoCaixa);
}

int32_t cMovimentoCaixa::ObterPKCaixaAtual() {
    if (PkAberturaCaixa > 0) return PkAberturaCaixa;
    try {
        const std::string condicao = " WHERE caixa = " + std::to_string(Caixa) + " AND empresa = " +
                                     std::to_string(Empresa) +
                                     " AND data_abertura = " + mFuncoesDiversas::FormataDataSql(Data.DatePart()) +
                                     " AND codigo = " + std::to_string(CodigoResponsavel);
        auto& conexao = ConexaoDoChamador ? *ConexaoDoChamador : lorvan::Conexao();
        auto ultima = lorvan::Abre(conexao, "SELECT MAX(hora_abertura) AS hora FROM abertura_caixa" + condicao);
        const rt::Variant hora = ultima->Eof() ? rt::Variant() : (*ultima)("hora");
        ultima->Close();
        if (hora.IsNull() || hora.IsEmpty()) return 0;
        auto abertura = lorvan::Abre(conexao, "SELECT pk_aberturacaixa FROM abertura_caixa" + condicao +
                                                  " AND hora_abertura = " + cUtlGeral::TextoCitado(rt::CStr(hora)),
                                     1);
        const int32_t chave = abertura->Eof() ? 0 : rt::CLng((*abertura)("pk_aberturacaixa"));
        abertura->Close();
        return chave;
    } catch (const std::exception&) {
        return 0;  // no opening found: the entry belongs to none
    }
}

bool cMovimentoCaixa::Incluir(std::string_view strTela, const rt::Variant& strCodigoUsuario,
                              const rt::Variant& strNomeUsuario) {
    return ComRetentativa(
        retentativa_, [&] { return IncluirUmaVez(strTela, strCodigoUsuario, strNomeUsuario); },
        [&] { return ConexaoDoChamador ? ConexaoDoChamador->InTransaction() : lorvan::EmTransacao(); });
}

bool cMovimentoCaixa::IncluirUmaVez(std::string_view strTela, const rt::Variant& strCodigoUsuario,
                                    const rt::Variant& strNomeUsuario) {
    auto& conexao = ConexaoDoChamador ? *ConexaoDoChamador : lorvan::Conexao();
    const auto& estado = lorvan::Estado();
    NumeroIdentificador =
        entidade::NumeroDaSequencia(conexao, kSequenciaMovimentoCaixa, estado.central, estado.sequenciaCentral);
    std::string historico = rt::Left(ComplementoHistorico, 100);
    const std::string sql = SqlInsert(
        kTabelaMovimentoCaixa, Colunas(),
        {{"numero_do_movimento", std::to_string(NumeroMovimento != 0 ? NumeroMovimento : NumeroIdentificador)},
         {"complemento_historico", Literal(&historico)},
         {"fk_aberturacaixa", std::to_string(ObterPKCaixaAtual())}});
    const std::string auditoria = "Lançamento no caixa diário: " + ComplementoHistorico + ", Valor R$: " +
                                  ValorHistorico(valor) + ", Ident." + std::to_string(NumeroIdentificador);
    return EscritaAuditada(conexao, {rt::CStr(strCodigoUsuario), rt::CStr(strNomeUsuario), auditoria, std::string(strTela)},
                           [&](Aviso&) {
                               if (lorvan::Executa(conexao, sql) < 1) return false;
                               return mFuncoesDiversas::GravaReplicacao(conexao, sql, Empresa);
                           });
}

bool cMovimentoCaixa::Excluir(int32_t pEmpresa, std::string_view pData, int32_t pNumeroIdentificador,
                              std::string_view strTela, std::string_view strCodigoUsuario,
                              std::string_view strNomeUsuario, std::string_view strComplementoHistorico,
                              std::string_view strValor) {
    try {
        auto& conexao = lorvan::Conexao();
        const std::string sql =
            "DELETE FROM movimento_caixa WHERE " + ChaveMovimentoCaixa(pEmpresa, pData, pNumeroIdentificador);
        const std::string historico = "Exclusão no caixa diário: " + std::string(strComplementoHistorico) +
                                      ", Valor R$: " + ValorHistorico(strValor) + ", Ident." +
                                      std::to_string(pNumeroIdentificador);
        return EscritaAuditada(conexao,
                               {std::string(strCodigoUsuario), std::string(strNomeUsuario), historico, std::string(strTela)},
                               [&](Aviso&) {
                                   if (lorvan::Executa(conexao, sql) < 1) return false;
                                   return mFuncoesDiversas::GravaReplicacao(sql, pEmpresa);
                               });
    } catch (const std::exception&) {
        return false;  // this class shows nothing on that path
    }
}

bool cMovimentoCaixa::alterarCaixaMovimentacao(int32_t& lngNumeroCaixa, int32_t& lngNumeroMovimentoVenda,
                                               rt::Variant& strHistoricoVenda) {
    return mdl_Controle::ProtegeEntidade("cMovimentoCaixa - alterarCaixaMovimentacao", false, [&] {
        const std::string sql = "UPDATE movimento_caixa SET credito_ou_debito = 'D', codigo_historico = 12, "
                                "complemento_historico = " +
                                cUtlGeral().preparaTexto(rt::CStr(strHistoricoVenda)) +
                                " WHERE numero_do_movimento = " + std::to_string(lngNumeroMovimentoVenda) +
                                " AND fk_aberturacaixa = " + std::to_string(lngNumeroCaixa);
        return lorvan::Executa(lorvan::Conexao(), sql) > 0;
    });
}

#include <rules/cMovimentoCaixaGeral.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mFuncoesDiversas.h>

#include <core/cUtlGeral.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cMovimentoCaixaGeral, "Lorvan.cMovimentoCaixaGeral");

using namespace entidade;

namespace {

constexpr std::string_view kTabelaMovimentoCaixaGeral = "movimento_caixa_geral";
constexpr std::string_view kSequenciaMovimentoCaixaGeral = "movimento_caixa_geral_numero_identificador_seq";

} // namespace

entidade::Colunas cMovimentoCaixaGeral::Colunas() {
    return {
        {"codigo_empresa", &CodigoEmpresa},
        {"nome_empresa", &NomeEmpresa},
        {"numero_identificador", &NumeroIdentificador},
        {"data", &Data},
        {"caixa", &Caixa},
        {"codigo_banco", &CodigoBanco},
        {"nome_banco", &NomeBanco},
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
        {"observacoes", &Observacoes},
        {"seq_carteira", &SeqCarteira},
        {"conta_partida", &ContaPartida},
        {"nome_conta_partida", &NomeContaPartida},
        {"conciliado", &Conciliado},
        {"centro_custo", &CentroCusto},
        {"tipo_definicao_pessoa", &TipoDefinicaoPessoa},
    };
}

std::string cMovimentoCaixaGeral::PreparaSQL(std::string_view xCondicao, std::string_view xTipoOrdem) {
    mFuncoesDiversas::BufferSql() =
        rt::Trim("SELECT * FROM movimento_caixa_geral " + std::string(xCondicao) + " " + std::string(xTipoOrdem));
    return mFuncoesDiversas::BufferSql();
}

bool cMovimentoCaixaGeral::AtualizaRecordset(int16_t pQtdRegistro) {
    if (registro_) registro_->Close();
    registro_ = lorvan::Abre(lorvan::Conexao(), mFuncoesDiversas::BufferSql(), pQtdRegistro);
    return !registro_->Eof();
}

bool cMovimentoCaixaGeral::LeMovimento(std::string_view condicao, bool copia) {
    bool achou = false;
    try {
        PreparaSQL(condicao, "");
        achou = AtualizaRecordset(1);
        if (achou && copia) CopiaLinha(*registro_, Colunas(), Copia::Tolerante);
    } catch (const rt::Error& e) {
        if (e.Number() != rt::errnum::InvalidUseOfNull) CaixaNumeroDescricao(e);
    } catch (const std::exception& e) {
        CaixaNumeroDescricao(e);
    }
    return achou;
}

bool cMovimentoCaixaGeral::LocalizarCodigo(int32_t pEmpresa, int32_t pNumeroIdentificador) {
    return LeMovimento(" WHERE codigo_empresa = " + std::to_string(pEmpresa) +
                           " AND numero_identificador = " + std::to_string(pNumeroIdentificador),
                       true);
}

bool cMovimentoCaixaGeral::ExisteNoMovimento() {
    cUtlGeral utl;
    rt::Variant quantia(valor);
    const std::string condicao =
        " WHERE codigo_empresa = " + std::to_string(CodigoEmpresa) +
        " AND data = " + (Data.IsZero() ? std::string("Null") : mFuncoesDiversas::FormataDataSql(Data)) +
        " AND numero_da_conta = " + utl.preparaTexto(NumeroConta) +
        " AND numero_da_duplicata = " + utl.preparaTexto(NumeroDuplicata) +
        " AND valor = " + rt::CStr(utl.fValidaValor2(quantia)) +
        " AND codigo_historico = " + std::to_string(CodigoHistorico);
    return LeMovimento(condicao, false);
}

int32_t cMovimentoCaixaGeral::ProximaSequencia(int32_t) {
    return lorvan::ProximaSequenciaPrefixada(kSequenciaMovimentoCaixaGeral);
}

bool cMovimentoCaixaGeral::Incluir(std::string_view strTela, const rt::Variant& strCodigoUsuario,
                                   const rt::Variant& strNomeUsuario) {
    return ComRetentativa(
        retentativa_, [&] { return IncluirUmaVez(strTela, strCodigoUsuario, strNomeUsuario); },
        [&] { return ConexaoDoChamador ? ConexaoDoChamador->InTransaction() : lorvan::EmTransacao(); });
}

bool cMovimentoCaixaGeral::IncluirUmaVez(std::string_view strTela, const rt::Variant& strCodigoUsuario,
                                         const rt::Variant& strNomeUsuario) {
    auto& conexao = ConexaoDoChamador ? *ConexaoDoChamador : lorvan::Conexao();
    const auto& estado = lorvan::Estado();
    NumeroIdentificador =
        entidade::NumeroDaSequencia(conexao, kSequenciaMovimentoCaixaGeral, estado.central, estado.sequenciaCentral);
    std::string historico = rt::Left(ComplementoHistorico, 100);
    const std::string sql = SqlInsert(
        kTabelaMovimentoCaixaGeral, Colunas(),
        {{"numero_do_movimento", std::to_string(NumeroMovimento != 0 ? NumeroMovimento : NumeroIdentificador)},
         {"complemento_historico", Literal(&historico)}});
    // The title number leads the audit history unless the history names it.
    std::string texto = ComplementoHistorico;
    if (rt::UCase(ComplementoHistorico).find(rt::UCase(NumeroDuplicata)) == std::string::npos)
        texto = NumeroDuplicata + " " + ComplementoHistorico;
    const std::string auditoria = "Lançamento no caixa geral: " + texto + ", Valor R$: " + ValorHistorico(valor) +
                                  ", Ident." + std::to_string(NumeroIdentificador);
    return EscritaAuditada(conexao,
                           {rt::CStr(strCodigoUsuario), rt::CStr(strNomeUsuario), auditoria, std::string(strTela)},
                           [&](Aviso&) {
                               if (lorvan::Executa(conexao, sql) < 1) return false;
                               return mFuncoesDiversas::GravaReplicacao(conexao, sql, CodigoEmpresa);
                           });
}

bool cMovimentoCaixaGeral::Excluir(int32_t pEmpresa, int32_t pNumeroIdentificador, std::string_view strTela,
                                   std::string_view strCodigoUsuario, std::string_view strNomeUsuario,
                                   std::string_view strComplementoHistorico, std::string_view strValor) {
    return ProtegeComCaixa("Erro na Exclusão do Registro!", "\r", "Exclusão Registro!", [&] {
        auto& conexao = lorvan::Conexao();
        const std::string historico = "Exclusão no caixa geral: " + std::string(strComplementoHistorico) +
                                      ", Valor R$: " + ValorHistorico(strValor) + ", Ident." +
                                      std::to_string(pNumeroIdentificador);
        return EscritaAuditada(
            conexao, {std::string(strCodigoUsuario), std::string(strNomeUsuario), historico, std::string(strTela)},
            [&](Aviso& aviso) {
                const std::string sql = "DELETE FROM movimento_caixa_geral WHERE codigo_empresa = " +
                                        std::to_string(pEmpresa) +
                                        " AND numero_identificador = " + std::to_string(pNumeroIdentificador);
                if (lorvan::Executa(conexao, sql) < 1) {
                    aviso.Define("Título Não Localizado para Exclusão!", "Atenção", dlg::vbCritical);
                    return false;
                }
                return mFuncoesDiversas::GravaReplicacao(sql, pEmpresa);
            });
    });
}

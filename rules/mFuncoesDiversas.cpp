#include <rules/mFuncoesDiversas.h>

#include <rules/EstadoConexao.h>

#include <core/ConexaoAvulsa.h>
#include <core/ProtegeChamada.h>
#include <core/ReplicacaoSql.h>
#include <core/cUtlGeral.h>

#include <ado/Connection.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Format.h>

#include <exception>

namespace mFuncoesDiversas {

namespace {

cUtlGeral& Utl() {
    static cUtlGeral utl;
    return utl;
}

void Caixa(const std::string& texto, std::string_view titulo) {
    SemFalhaDeCaixa([&] { dlg::MsgBox(texto, dlg::vbCritical, titulo); });
}

// The writer's box, then its error row on a short connection of its own:
// the unit that called the writer is undone, the record of the failure
// stays.
bool FalhaDoEscritor(const std::exception& e, bool cadastro) {
    Caixa(std::string(cadastro ? "Erro na Atualização da Tabela Replicação Cadastros "
                               : "Erro na Atualização da Tabela Replicação ") +
              "\n" + e.what(),
          "Atualiza Replicação");
    if (auto& c = lorvan::Estado().conexao)
        ExecutaEmConexaoAvulsa(replicacao::SqlLinhaErroReplicacao(cadastro, e.what()), c->ConnectionString());
    return false;
}

void ExigeLinha(int64_t linhas, const char* oque) {
    if (linhas < 1) rt::Raise(rt::errnum::InvalidProcedureCall, oque);
}

} // namespace

std::string& BufferSql() { return lorvan::Estado().sql; }

void sqlBoolean(int32_t modo, std::string_view segundo, const rt::Variant& valor) {
    Utl().sqlBoolean1(BufferSql(), modo, segundo, valor);
}
void sqlBoolean1(std::string& alvo, int32_t modo, std::string_view segundo, const rt::Variant& valor) {
    Utl().sqlBoolean1(alvo, modo, segundo, valor);
}
void sqlNumero(int32_t modo, std::string_view segundo, const rt::Variant& valor) {
    Utl().sqlNumero1(BufferSql(), modo, segundo, valor);
}
void sqlNumero1(std::string& alvo, int32_t modo, std::string_view segundo, const rt::Variant& valor) {
    Utl().sqlNumero1(alvo, modo, segundo, valor);
}
void sqlTexto(int32_t modo, std::string_view segundo, const rt::Variant& valor) {
    Utl().sqlTexto1(BufferSql(), modo, segundo, valor);
}
void sqlTexto1(std::string& alvo, int32_t modo, std::string_view segundo, const rt::Variant& valor) {
    Utl().sqlTexto1(alvo, modo, segundo, valor);
}
void sqlValor(int32_t modo, std::string_view segundo, const rt::Variant& valor) {
    Utl().sqlValor1(BufferSql(), modo, segundo, valor);
}
void sqlValor1(std::string& alvo, int32_t modo, std::string_view segundo, const rt::Variant& valor) {
    Utl().sqlValor1(alvo, modo, segundo, valor);
}
void sqlData(int16_t modo, std::string_view segundo, const rt::Variant& data) {
    Utl().sqlData1(BufferSql(), modo, segundo, data);
}
rt::Variant sqlData1(std::string& alvo, int16_t modo, std::string_view segundo, const rt::Variant& data) {
    Utl().sqlData1(alvo, modo, segundo, data);
    return {};
}

std::string preparaTexto(std::string_view texto) { return cUtlGeral::TextoCitado(texto); }

std::string FormataDataSql(const rt::Date& data) { return "'" + rt::Format(rt::Variant(data), "yyyy-mm-dd") + "'"; }

std::string ChecaData(const rt::Variant& valor) {
    if (valor.TryGet<rt::Date>()) return rt::CStr(valor);
    return "00:00:00";
}

std::string DuplicaAspasSimples(std::string_view texto) { return replicacao::DobraAspas(texto); }

bool GravaReplicacao(std::string statement, int32_t empresa) {
    try {
        if (lorvan::Estado().central == 0 || empresa <= 0) return true;
        return GravaReplicacao(lorvan::Conexao(), std::move(statement), empresa);
    } catch (const std::exception& e) {
        return FalhaDoEscritor(e, false);
    }
}

bool GravaReplicacao(ado::Connection& conexao, std::string statement, int32_t empresa) {
    try {
        if (lorvan::Estado().central == 0 || empresa <= 0) return true;
        ExigeLinha(lorvan::ExecutaAuxiliar(conexao, replicacao::SqlLinhaReplicacao(empresa, statement)),
                   "A linha de replicação não foi gravada");
        return true;
    } catch (const std::exception& e) {
        return FalhaDoEscritor(e, false);
    }
}

bool GravaReplicacaoCadastro(std::string statement, int32_t empresa) {
    try {
        auto& c = lorvan::Conexao();
        ExigeLinha(lorvan::ExecutaAuxiliar(c, replicacao::SqlLinhaReplicacaoCadastro(empresa, statement)),
                   "A linha de replicação de cadastro não foi gravada");
    } catch (const std::exception& e) {
        return FalhaDoEscritor(e, true);
    }
    return GravaReplicacaoEmpresaDestino(std::move(statement), empresa);
}

bool GravaReplicacaoEmpresaDestino(std::string statement, int32_t empresa) {
    try {
        const auto tabela = replicacao::TabelaDoInsert(statement);
        if (!tabela) return true;
        const std::string coluna = verificaCampoEmpresa(*tabela);
        if (coluna.empty()) return true;
        ExigeLinha(lorvan::ExecutaAuxiliar(lorvan::Conexao(), replicacao::SqlLinhaEmpresaDestino(empresa, *tabela, coluna)),
                   "A linha da empresa de destino não foi gravada");
        return true;
    } catch (const std::exception& e) {
        Caixa(e.what(), "Lorvan");
        return false;
    }
}

std::string verificaCampoEmpresa(std::string_view tabela) {
    try {
        return replicacao::CampoEmpresa(lorvan::Conexao(), tabela);
    } catch (const std::exception& e) {
        Caixa(e.what(), "verificaCampoEmpresa");
        return {};
    }
}

} // namespace mFuncoesDiversas

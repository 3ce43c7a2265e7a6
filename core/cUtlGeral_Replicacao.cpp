// Replication switches and the registration replication call.
#include <core/cUtlGeral.h>

#include <core/ProtegeChamada.h>
#include <core/cDPDadosConexao.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/MessageLoop.h>

namespace {

rt::Variant Chave(PropriedadesCompartilhadas chave) { return cGerentePrpsCompartilhadas().ObtenhaItem(chave); }

std::string Texto(const rt::Variant& v) { return v.IsNull() ? std::string() : rt::CStr(v); }

} // namespace

bool cUtlGeral::VerificaseTrabalhacomReplicacao() {
    return ProtegeChamada("cUtlGeral - VerificaseTrabalhacomReplicacao", false, [&] {
        const rt::Variant chave = Chave(PropriedadesCompartilhadas::UtilizaReplicacao);
        if (chave.IsEmpty() || chave.IsNull()) return false;
        return rt::CDbl(chave) == 1.0;
    });
}

uint8_t cUtlGeral::RetornaAcrescimoSeqReplicacao() {
    return ProtegeChamada("cUtlGeral - RetornaAcrescimoSeqReplicacao", uint8_t{0}, [&] {
        const rt::Variant chave = Chave(PropriedadesCompartilhadas::AcrescimoSeqRep);
        if (chave.IsEmpty() || chave.IsNull()) return uint8_t{0};
        return rt::CByte(chave);
    });
}

bool cUtlGeral::DisparaReplicacaoCadastro() {
    return ProtegeChamada("cUtlGeral - DisparaReplicacaoCadastro", false, [&] {
        auto dados = cGerentePrpsCompartilhadas().DadosConexao();
        if (!dados) rt::Raise(rt::errnum::ObjectNotSet, "Dados de conexão não compartilhados");
        rt::DoEvents();

        // Every failure on the way is reported once, under this procedure's
        // origin.
        cGerentePersistencia gerente;
        auto registro = gerente.AbreConsulta("SELECT numero_ip,porta,codigo FROM empresas WHERE envia_cadastros = 1", 1);
        if (registro->Eof()) {
            registro->Close();
            return false;
        }
        const std::string ip = Texto((*registro)("numero_ip"));
        const std::string porta = Texto((*registro)("porta"));
        const rt::Variant codigo = (*registro)("codigo");
        registro->Close();

        // The password goes as a bound value: a statement text shows in the
        // server's log when the function raises, a bound value does not.
        std::string sql = "SELECT replica_cadastro(";
        sql += TextoCitado(dados->Usuario) + ",";
        sql += "?,";
        sql += TextoCitado(ip) + ",";
        sql += TextoCitado(porta) + ",";
        sql += TextoCitado(dados->NomeBaseDados + "_" + cDPDadosConexao::FormataLoja(rt::CLng(codigo))) + ",";
        sql += TextoCitado(std::to_string(dados->Loja)) + ",";
        sql += TextoCitado(Texto(codigo)) + ")";
        // Run as a query so that a failing server function is told apart
        // from a call that went through (the count of a SELECT says neither).
        auto resposta = gerente.ConsultaComParametros(sql, {dados->Senha});
        if (resposta) resposta->Close();
        return true;
    });
}

/*
 * Writes an audit row by resolving the user, looking up the name and building a list of SQL
 * literals for InserirRecordset. The lookup and the insert share one cGerentePersistencia, created
 * on first use and kept for later calls.
 */
#include <core/cMapLogSenhas.h>

#include <core/ProtegeChamada.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cUtlGeral.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Strings.h>

#include <cstdio>

namespace {

std::string HoraAtual() {
    const rt::Date agora = rt::Now();
    char texto[16];
    // Zero padding gives fixed-width text, such as 09:05:07.
    std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", rt::Hour(agora), rt::Minute(agora), rt::Second(agora));
    return texto;
}

int32_t UsuarioLogado() { return cGerentePrpsCompartilhadas().Usuario(); }

} // namespace

cMapLogSenhas::cMapLogSenhas() = default;
cMapLogSenhas::~cMapLogSenhas() = default;

bool cMapLogSenhas::PersistiDadosLogSenha(std::string_view strHistorico, std::string_view strTela,
                                          int32_t lngEmpresa, int32_t lngCodUsuario,
                                          std::string_view strObservacao) {
    return ProtegeChamada(" cMapLogSenhas - PersistiDadosLogSenha", false, [&] {
        if (!gerente_) gerente_ = std::make_unique<cGerentePersistencia>();
        cUtlGeral utl;
        const int32_t usuario = lngCodUsuario != 0 ? lngCodUsuario : UsuarioLogado();

        std::string nome;
        // A failure of the lookup is reported once, under this writer's origin.
        auto registro = gerente_->AbreConsulta("SELECT nome FROM usuario WHERE codigo = " + std::to_string(usuario), 1);
        // A user code with no row leaves the name empty, and the audit row is still written.
        if (!registro->Eof()) nome = rt::CStr(utl.TrataNulos((*registro)("Nome"), true));
        registro->Close();

        // Text of spaces only also takes the default; other text keeps its outer spaces.
        const std::string observacao =
            rt::Trim(strObservacao).empty() ? std::string("TELA PRINCIPAL") : std::string(strObservacao);

        // The values must be appended in the order of the column list passed below. Each step also
        // adds the separator that follows it, so the last one passes an empty separator.
        std::string valores = rt::CStr(utl.FormataData(rt::Today())) + ", ";
        utl.sqlTexto1(valores, 1, ", ", HoraAtual());
        utl.sqlTexto1(valores, 1, ",", std::to_string(usuario));
        utl.sqlTexto1(valores, 1, ",", nome);
        utl.sqlTexto1(valores, 1, ",", std::string(strHistorico));
        utl.sqlTexto1(valores, 1, ",", std::string(strTela));
        utl.sqlTexto1(valores, 1, ",", observacao);
        utl.sqlTexto1(valores, 1, "", "NF");
        // The final false asks for no replicacao_cadastros row; the Replicacao row still depends
        // on lngEmpresa being above zero and on the store replicating.
        return gerente_->InserirRecordset("log_senhas",
                                          "data, hora, codigo_usuario,nome_usuario,historico,tela,observacoes,outros",
                                          valores, lngEmpresa, false);
    });
}

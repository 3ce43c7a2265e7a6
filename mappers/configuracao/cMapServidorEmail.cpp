/*
 * Reads rows of cad_servidoremail into cDPServidoremail objects, one per row, and leaves them in
 * the collection carried by the caller's request. The condition is built from that request first,
 * then PreencheColecao runs the query and calls the lambda for the records, taking from it the
 * object and its key. Protege surrounds the whole read, with False as the answer when something in
 * it raises.
 */
#include <mappers/configuracao/cMapServidorEmail.h>

#include <domain/email/cDPServidoremail.h>
#include <domain/resultados/dtoTelasConsulta.h>
#include <mappers/frame/Campos.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

// Callers that create the mapper by name depend on this text, so it has to outlive a renaming of
// the class.
COM_REGISTER_CLASS(cMapServidorEmail, "Jarnel.cMapServidorEmail");

cMapServidorEmail::cMapServidorEmail() : cMapeador("cMapServidorEmail", Nivel::Proprio) {}

bool cMapServidorEmail::ObtemDadosServidorEmail(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
    return Protege("cIMapServidorEmail_ObtemDadosServidorEmail", false, [&] {
        // The request also carries the result: the collection filled below is the one it already
        // holds.
        auto& dto = *dtoTelaConsulta;
        auto condicao = CondicaoDaConsulta(dto, "codigo");
        // Read as they are: a Null text raises, as the stored accounts
        // always carry their texts; a Null ssl is no encryption asked.
        return PreencheColecao("SELECT * FROM cad_servidoremail", condicao, "codigo", *dto.colecao(),
                               [&](ado::Recordset& r, std::string& chave) {
                                   auto conta = std::make_shared<cDPServidoremail>();
                                   conta->Identificador = rt::CLng(r("codigo"));
                                   conta->Descricao = rt::CStr(r("descricao"));
                                   conta->email_responsavel = rt::CStr(r("email_responsavel"));
                                   conta->Mensagem = rt::CStr(r("mensagem"));
                                   conta->Porta = rt::CStr(r("porta"));
                                   conta->Senha = rt::CStr(r("senha"));
                                   conta->Servidor = rt::CStr(r("servidor"));
                                   conta->titulo_email = rt::CStr(r("titulo_email"));
                                   conta->url_logotipo = rt::CStr(r("url_logotipo"));
                                   conta->Usuario = rt::CStr(r("usuario"));
                                   // Goes through campo::Longo because this column, unlike those
                                   // above, may be Null.
                                   conta->ssl = static_cast<int16_t>(campo::Longo(r, "ssl"));
                                   chave = std::to_string(conta->Identificador);
                                   return rt::ObjectPtr(conta);
                               });
    });
}

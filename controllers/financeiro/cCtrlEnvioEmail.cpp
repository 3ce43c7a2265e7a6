/*
 * Loads the sender's employee record and the mail server for the e-mail dialog. Both methods take
 * a filled object as the search key, query a mapper through a dtoTelasConsulta and swap the
 * caller's pointer only when a record is found. Otherwise a warning is shown and the pointer stays
 * as it was; a null argument raises an error before any query.
 */
#include <controllers/financeiro/cCtrlEnvioEmail.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/email/cDPServidoremail.h>
#include <domain/interfaces/cIMapPessoa.h>
#include <domain/interfaces/cIMapServidorEmail.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <rt/Error.h>

#include <limits>
#include <string>

COM_REGISTER_CLASS(cCtrlEnvioEmail, "Mirtox.cCtrlEnvioEmail");

void cCtrlEnvioEmail::BuscaDadosFuncionario(std::shared_ptr<cDPFuncionario>& DPFuncionario) {
    ProtegeChamada("cCtrlEnvioEmail - BuscaDadosFuncionario", [&] {
        if (!DPFuncionario) rt::Raise(rt::errnum::ObjectNotSet);
        const int32_t usuario = DPFuncionario->IDUsuario;
        // The query object receives the user as a 16-bit value. Without this check, user 40000
        // would wrap to -25536 in the cast below; here it raises Overflow.
        if (usuario > std::numeric_limits<int16_t>::max() || usuario < std::numeric_limits<int16_t>::min())
            rt::Raise(rt::errnum::Overflow);
        std::shared_ptr<cDPFuncionario> achado;
        // User 0 is nobody: the mapper would take it as "no user filter" and
        // hand back the first employee of the store.
        if (usuario > 0) {
            auto mapa = cCrdCadastros().CrieMapPessoa();
            auto dto = std::make_shared<dtoTelasConsulta>();
            dto->Usuario = static_cast<int16_t>(usuario);
            // Several employees may match; the first one, at position 1, is taken.
            if (mapa && mapa->ObtemDadosFuncionario(dto, {}) && dto->colecao()->Count() > 0)
                achado = dto->colecao()->ItemAs<cDPFuncionario>(rt::Variant(int32_t{1}));
        }
        if (achado)
            DPFuncionario = achado;
        else
            cErros().Alerta("Usuário não relacionado em cadastro de funcionário", 0);
    });
}

void cCtrlEnvioEmail::BuscaDadoServidorEmail(std::shared_ptr<cDPServidoremail>& DPServEmail) {
    ProtegeChamada("cCtrlEnvioEmail - BuscaDadoServidorEmail", [&] {
        if (!DPServEmail) rt::Raise(rt::errnum::ObjectNotSet);
        // The key serves twice as text: as the query's filter and as the key looked up in the
        // returned collection.
        const std::string chave = std::to_string(DPServEmail->Identificador);
        auto mapa = cCrdMovimento().CrieMapServidorEmail();
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Codigo = chave;
        // Code 0 lists every server; only the entry under the asked key is
        // the one the dialog sends with.
        std::shared_ptr<cDPServidoremail> achado;
        if (mapa && mapa->ObtemDadosServidorEmail(dto)) {
            // Find gives null when no entry has that key, so a full list without a match still
            // ends in the warning.
            if (const rt::Variant* v = dto->colecao()->Find(chave)) achado = v->AsObject<cDPServidoremail>();
        }
        if (achado)
            DPServEmail = achado;
        else
            cErros().Alerta("Servidor de email SMTP não localizado", 0);
    });
}

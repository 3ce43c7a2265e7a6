#pragma once
// The trade-bill printing filter's controller: the titles to print, and the
// client, document kind and carrier picked in the external lookups or typed
// by their codes. A new creator and mapper on every call.
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPCliente;
class cDPPortador;
class cDPRetornoConsultaCadastro;
class cDPTipoDocumento;
class dtoTelaEmissaoDuplicata;

class cCtrlRelEmissaoDuplicata : public rt::Object {
public:
    bool Pesquisa(std::shared_ptr<dtoTelaEmissaoDuplicata>& dtoTelaDuplicata);
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarPessoaCliente();
    std::shared_ptr<cDPCliente> ObterPessoaCliente(int32_t& lngCodigoPessoa);
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarConsultaTipoDocumento();
    // Each Obter...: nothing, and no message, when no record has the code.
    std::shared_ptr<cDPTipoDocumento> ObterTipoDocumento(int32_t& lngCodigoDocumento);
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarPortador();
    std::shared_ptr<cDPPortador> ObterTipoPortador(std::string& strCodigoPortador);
};

/*
 * Fills a filter's code and name, either from the lookup screen or from the registration.
 * ConsultaClienteFiltro hands a blank text to ConsultaCadastroExterna and searches for a typed one
 * itself. Both clear their outputs first, so a return without a result leaves them empty.
 */
#include <reports/ConsultaCadastroFiltro.h>

#include <creators/cCrdCadastros.h>
#include <creators/cCrdChamadoDotNet.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

#include <memory>

bool ConsultaCadastroExterna(eConsultaCadastroNet tipo, std::string& codigo, std::string& descricao) {
    codigo.clear();
    descricao.clear();
    auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
    auto r = ponte ? ponte->ConsultarCadastro(tipo) : nullptr;
    // Trimmed for the test alone: " 15 " is accepted and handed on with its blanks.
    if (!r || rt::Trim(r->Codigo).empty() || rt::Trim(r->Codigo) == "0") return false;
    codigo = r->Codigo;
    descricao = r->Descricao;
    return true;
}

bool ConsultaClienteFiltro(const std::string& digitado, std::string& codigo, std::string& nome) {
    // Cleared before digitado is read, so the caller must not pass one string for both.
    codigo.clear();
    nome.clear();
    const std::string texto = rt::Trim(digitado);
    if (texto.empty()) {
        // The answer is not used: closing the screen counts as a blank filter, not as a client not
        // found.
        ConsultaCadastroExterna(eConsultaCadastroNet::Cliente, codigo, nome);
        return true;
    }
    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Codigo = texto;
    auto mapa = cCrdCadastros().CrieMapCliente();
    if (mapa) mapa->ObtemDadoCliente(dto);
    auto clientes = dto->colecao();
    if (!clientes || clientes->Count() == 0) return false;
    auto c = clientes->ItemAs<cDPCliente>(rt::Variant(1));
    codigo = rt::CStr(rt::Variant(c->Codigo));
    nome = c->DPPessoa()->RazaoSocial;
    return true;
}

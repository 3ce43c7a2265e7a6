/*
 * Adapts service type objects to the shared operations of cMapCodigoIBPT. A constant descriptor
 * supplies the table, its columns and the audit texts, while each public call turns the object
 * into the neutral Codigo record, passes it to an inherited operation and turns any row found back
 * into an object. Writes go straight to Exclui, Cria and Edita; reads run inside Protege, which
 * receives the call's name, a fallback result and the body.
 */
#include <mappers/tributacao/cMapTipoServico.h>

#include <domain/faturamento/cDPTipoServico.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cMapTipoServico, "Jarnel.cMapTipoServico");

namespace {

using Codigo = cMapCodigoIBPT::Codigo;

// The values are positional and must follow the member order of cMapCodigoIBPT::Tabela. The tests
// compare the audit texts literally, including the two spaces after the colon of the deletion
// text.
const cMapCodigoIBPT::Tabela kTipoServico = {
    "tb_tipo_servico",
    "pk_tipo_servico",
    "codigo",
    "aliquota_ibpt_municipal",
    "Cadastro Tipo de Serviço",
    "Código",
    [](const Codigo& c) { return "Inclusão - Cadastro Tipo de Serviço: " + c.codigo + " - " + c.descricao; },
    [](const Codigo& c) { return "Alteração - Cadastro Tipo de Serviço: " + c.codigo + " - " + c.descricao; },
    [](const Codigo& c) { return "Exclusão Tipo de Serviço:  " + c.codigo + " - " + c.descricao; },
};

// Also positional: the municipal rate goes last, into the slot read back as terceira. The rates
// are plain numbers, so a swapped order would store them in the wrong columns without an error.
Codigo DoObjeto(const cDPTipoServico& t) {
    return {t.Codigo, t.CodigoListaServico, t.Descricao, t.AliquotaNacional, t.AliquotaInternacional,
            t.AliquotaMunicipal};
}

std::shared_ptr<cDPTipoServico> ObjetoTipoServico(const Codigo& c) {
    auto t = std::make_shared<cDPTipoServico>();
    t->Codigo = c.chave;
    t->CodigoListaServico = c.codigo;
    t->Descricao = c.descricao;
    t->AliquotaNacional = c.nacional;
    t->AliquotaInternacional = c.internacional;
    t->AliquotaMunicipal = c.terceira;
    return t;
}

}  // namespace

cMapTipoServico::cMapTipoServico() : cMapCodigoIBPT("cMapTipoServico", kTipoServico) {}

std::shared_ptr<cDPRetorno> cMapTipoServico::Excluir(std::shared_ptr<cDPTipoServico>& DPTipoServico) {
    return Exclui("cIMapTipoServico_Excluir", DoObjeto(*DPTipoServico));
}

std::shared_ptr<cDPRetorno> cMapTipoServico::Criar(std::shared_ptr<cDPTipoServico>& DPTipoServico) {
    auto c = DoObjeto(*DPTipoServico);
    // The record is a copy, so the caller's object does not receive the new key; it comes back as
    // CodigoRegistro of the answer.
    return Cria("cIMapTipoServico_Criar", c);
}

std::shared_ptr<cDPRetorno> cMapTipoServico::Editar(std::shared_ptr<cDPTipoServico>& DPTipoServico) {
    return Edita("cIMapTipoServico_Editar", DoObjeto(*DPTipoServico));
}

std::shared_ptr<cDPTipoServico> cMapTipoServico::ObterRegistro(int32_t& lngCodigo) {
    return Protege("cIMapTipoServico_ObterRegistro", std::shared_ptr<cDPTipoServico>(),
                   [&]() -> std::shared_ptr<cDPTipoServico> {
                       auto c = PelaChave(lngCodigo);
                       // A key without a row answers null, whereas the search by list code below
                       // answers a blank object, so callers must test the two differently.
                       return c ? ObjetoTipoServico(*c) : nullptr;
                   });
}

std::shared_ptr<rt::Collection> cMapTipoServico::ObtenhaCodigoListaServico(std::string& strFiltro,
                                                                           std::string& strCondicao,
                                                                           int32_t& lngQtdeRegistros) {
    return Protege("cIMapTipoServico_ObtenhaCodigoListaServico", std::shared_ptr<rt::Collection>(), [&] {
        return Busca(strFiltro, strCondicao, lngQtdeRegistros,
                     [](const Codigo& c) { return rt::ObjectPtr(ObjetoTipoServico(c)); });
    });
}

std::shared_ptr<cDPTipoServico> cMapTipoServico::BuscaRegistroPorCodigoListaServico(std::string& strCodigoListaServico) {
    return Protege("cIMapTipoServico_BuscaRegistroPorCodigoListaServico", std::shared_ptr<cDPTipoServico>(), [&] {
        auto c = PeloCodigo(strCodigoListaServico);
        return c ? ObjetoTipoServico(*c) : std::make_shared<cDPTipoServico>();
    });
}

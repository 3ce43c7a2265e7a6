// Run-time property bags and the tax-treatment descriptions.
#include <core/cUtlGeral.h>

#include <core/ProtegeChamada.h>
#include <core/cDPTipoTributacao.h>
#include <core/cObjetoDinamico.h>

void cUtlGeral::AdicionaAtributosDinamicamente(std::string_view strNomeAtributo, const rt::Variant& strValorAtributo,
                                               const std::shared_ptr<cObjetoDinamico>& obj) {
    ProtegeChamada("cUtlGeral - AdicionaAtributosDinamicamente", [&] {
        if (!obj) rt::Raise(rt::errnum::ObjectNotSet);
        auto propriedade = std::make_shared<cPropriedadeDinamico>();
        propriedade->Nome = std::string(strNomeAtributo);
        propriedade->Valor = strValorAtributo;
        obj->Propriedades()->Add(propriedade, strNomeAtributo);
    });
}

rt::Variant cUtlGeral::CarregaDescricaoTipoTributacao(const std::shared_ptr<cDPTipoTributacao>& cColTipoTributacao) {
    return ProtegeChamada("cUtlGeral - CarregaDescricaoTipoTributacao", rt::Variant(), [&]() -> rt::Variant {
        if (!cColTipoTributacao) rt::Raise(rt::errnum::ObjectNotSet);
        const auto& descricoes = cColTipoTributacao->DescricaoTrib();
        descricoes->Add(rt::Variant("Isento"), rt::Variant("1"));
        descricoes->Add(rt::Variant("Substituição Tributária"), rt::Variant("2"));
        descricoes->Add(rt::Variant("Não Incidência"), rt::Variant("3"));
        descricoes->Add(rt::Variant("Tributado"), rt::Variant("4"));
        return rt::Variant();
    });
}

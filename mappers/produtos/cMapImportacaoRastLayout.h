#pragma once
// The layouts of the traceability files suppliers send
// (tb_layout_importacao_rastreabilidade) with their fields
// (tb_layout_importacao_rastreabilidade_campos): save, delete and reads by
// key or by supplier. No level of its own on the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapImportacaoRastLayout.h>

#include <cstdint>
#include <memory>

class cDPLayoutImportacaoRast;
class cDPRetorno;

class cMapImportacaoRastLayout : public cMapeador, public cIMapImportacaoRastLayout {
public:
    cMapImportacaoRastLayout();

    // Identificador 0 inserts under the next key (given back in
    // CodigoRegistro and stored into the layout; set back to 0 when the
    // insert fails), any other changes that layout.
    std::shared_ptr<cDPRetorno> SalvarLayoutImpRast(std::shared_ptr<cDPLayoutImportacaoRast>& DPLayout) override;
    // The fields and the layout in one transaction.
    std::shared_ptr<cDPRetorno> ExcluirLayoutImpRast(int32_t& lngIdentificador) override;
    // A new empty layout (Identificador 0) when there is none.
    std::shared_ptr<cDPLayoutImportacaoRast> ObterLayoutImpRast(int32_t& lngIdentificador) override;
    // The fields keyed by their kind (CodigoCampo); Nothing when two fields
    // of one kind cannot both be listed (reported).
    std::shared_ptr<rt::Collection> ObterColecaoCamposLayout(int32_t& lngIdentificador) override;
    // Every field of the collection in one transaction: the first that
    // fails rolls them all back and its result is the answer (the keys it
    // handed out set back to 0); otherwise the last field's result. An
    // empty collection: Resultado False without a message.
    std::shared_ptr<cDPRetorno> SalvarLayoutImpRastCampos(std::shared_ptr<rt::Collection>& colecao,
                                                          int32_t& lngIdLayout) override;
    std::shared_ptr<cDPLayoutImportacaoRast> ObterLayoutImpRastPeloFornecedor(int32_t& lngCodigoFornecedor) override;

private:
    std::shared_ptr<cDPLayoutImportacaoRast> ObterLayout(const std::shared_ptr<const cCondicao>& condicao);
};

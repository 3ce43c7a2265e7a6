#pragma once
// The traceability-import layout controller of the layout screen: a layout
// saved with its fields, deleted after a question, read by key (chosen in
// the generic lookup when none is given) or by supplier, the layout's
// supplier looked up, and the captions of the field kinds.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPLayoutImportacaoRast;
class cDPRetorno;
class cDPRetornoConsulta;

class cCtrlImportacaoRastLayout : public rt::Object {
public:
    // The header, then its fields under the header's key; the last answer
    // is shown (a failure without a text shows nothing) and returned.
    std::shared_ptr<cDPRetorno> SalvarLayoutImportacao(std::shared_ptr<cDPLayoutImportacaoRast>& DPLayoutImp);
    // Anything but Yes to the question: a blank answer, nothing deleted.
    std::shared_ptr<cDPRetorno> ExcluirLayout(int32_t lngIdentificador);
    // Replaces the layout's field rows; nothing shown.
    std::shared_ptr<cDPRetorno> SalvarLayoutCampos(std::shared_ptr<rt::Collection>& Colecao, int32_t lngIdLayout);
    // lngIdentificador 0: chosen in the lookup first, the key written back.
    std::shared_ptr<cDPLayoutImportacaoRast> ObterLayoutImpRast(int32_t& lngIdentificador);
    // lngIdentificador: the supplier's code.
    std::shared_ptr<cDPLayoutImportacaoRast> ObterLayoutImpRastPeloFornecedor(int32_t lngIdentificador);
    // By code, or chosen in the supplier lookup when the code is 0.
    std::shared_ptr<cDPRetornoConsulta> ConsultarFornecedor(int32_t lngCodigoFornecedor);
    // The field kind's caption; empty for a value that names none.
    std::string ObterNomeCampo(int32_t lngCodigoCampo);
};

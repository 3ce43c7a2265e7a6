#pragma once
// The billing-form controller of the billing-form screen: the checks and
// save of a form after one question (the mapper shows the outcome), its
// load and delete, and what the screen shows beside it: the form's tax
// properties in one state, the operation natures they use, its default
// ledger accounts.
//
//     cCtrlFormaFaturamento ctrl;
//     if (ctrl.AtualizaTabela(linhas, pedido)) ...   // False: refused, No, or not saved

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPContasPadrao;
class cDPFormaFaturamento;
class dtoFormaFaturamento;

class cCtrlFormaFaturamento : public rt::Object {
public:
    ~cCtrlFormaFaturamento() override;

    // A new point-of-sale default while another form is one is refused
    // without a word; then the first failing check is shown, and an edited
    // form whose stock or transit flag changed after use is refused too.
    bool AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao,
                        const std::shared_ptr<dtoFormaFaturamento>& dtoFormaFaturamento);
    // The form of that code, inactive forms included.
    bool Pesquisar(int32_t lngCodigo, std::shared_ptr<rt::Collection>& colColecao);
    // A code not above 0 is refused before the mapper is asked.
    bool Excluir(const std::shared_ptr<dtoFormaFaturamento>& dtoFormaFaturamento);
    // The form's tax properties in the state, by tax-group name.
    bool ConsultaGridTributacao(int32_t intCodigoFaturamento, const std::string& strEstado, int32_t lngEmpresa,
                                std::shared_ptr<rt::Collection>& colColecao);
    // Each operation nature of the form's tax properties once.
    bool IniciaBuscaCFOPAgrupado(int32_t intCodigo, int32_t intEmpresa, std::shared_ptr<rt::Collection>& colCFOP);
    // The mapper asks and tells; true unless the delete failed with an error
    // (the screen lists the properties again from the store).
    bool ExcluirPropriedadesTributacao(int32_t lngCodPropTributacao, int32_t lngEmpresa, const std::string& strDescricao);
    // True when another form (another code) is the point-of-sale default.
    bool VerificaSeJaExistePadraoPDVMarcado(int32_t lngCodigo);
    bool BuscaDPFormaFaturamento(std::shared_ptr<cDPFormaFaturamento>& cDPFormaFaturamento);
    std::shared_ptr<cDPContasPadrao> ObterContasPadrao(int16_t intForma);

private:
    bool ValidaCampos(const dtoFormaFaturamento& pedido);
};

#pragma once
// The tax-property controller of the tax-property screen: the lists of the
// screen (billing forms, tax groups, rates), the load of one property, its
// checks and save (or the same property for every state, driven by the
// screen after one question of its own), the PIS and COFINS codes of a
// company that issues electronic invoices, and the revenue-nature table of
// a PIS/COFINS code.
//
//     cCtrlPropTributacao ctrl;
//     if (ctrl.AtualizaTabela(false, propriedade, false)) ...   // asked, saved, told

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPPropTributacao;
class dtoTelasConsulta;

class cCtrlPropTributacao : public rt::Object {
public:
    ~cCtrlPropTributacao() override;

    // The checks, "Confirma Alteração?" / "Confirma Inclusão?" (not asked
    // with bolLancaTodos), the mapper's save of the one property.
    bool AtualizaTabela(bool bolAlterar, std::shared_ptr<cDPPropTributacao>& DPPropTrib, bool bolLancaTodos);
    bool Pesquisar(int32_t lngCodigo, int32_t lngEmpresa, std::shared_ptr<rt::Collection>& colColecao);
    // The active billing forms.
    bool PreencheComboFaturamento(std::shared_ptr<rt::Collection>& colColecao);
    // The active tax groups into dtoTelaCons's collection, by description
    // when bolOrdemAlf, else by key.
    bool PreencheComboTributacao(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons, bool bolOrdemAlf);
    // "02" to "04" 23, "05" 24 ... "09" 28; any other code 23.
    int32_t RecarregaTabelaNaturezaReceita(const std::string& strCst);
    // A Boolean: false when the company issues electronic invoices and the
    // code "01" or "02" has a rate of 0 or less (shown), or when the
    // company is not found (silently).
    rt::Variant ValidaCSTPISCOFINS(const std::string& strCodigo, bool bolPis,
                                   const std::shared_ptr<cDPPropTributacao>& DPPropTrib);
    bool BuscaAliquotas(std::shared_ptr<rt::Collection>& colColecao);

private:
    bool ValidaCampos(const std::shared_ptr<cDPPropTributacao>& DPPropTrib, bool bolAlterar);
    // True when another property has the same company, billing form, tax
    // group and state (shown), or when the check could not be made (its
    // failure reported): either way the save stops.
    bool VerificaDuplicidadeNaInclusao(const cDPPropTributacao& DPPropTrib);
};

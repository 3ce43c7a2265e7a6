/*
 * Checks an ABCD curve request, starts its calculation and passes on its progress, all through the
 * one product mapper obtained at construction. Imprimir runs ValidaObjeto first, so a refused
 * request never reaches the mapper.
 */
#include <controllers/relatorios/cCtrlRelCurvaABCProd.h>

#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelCurvaABCProd, "Mirtox.cCtrlRelCurvaABCProd");

cCtrlRelCurvaABCProd::cCtrlRelCurvaABCProd() {
    // A failure here is trapped and leaves the object built with mapa_ empty, which is why the
    // methods that use the mapper test it first.
    ProtegeChamada(Origem("Class_Initialize"), [&] {
        criador_ = std::make_shared<cCrdCadastros>();
        mapa_ = criador_->CrieMapProduto();
    });
}

cCtrlRelCurvaABCProd::~cCtrlRelCurvaABCProd() = default;

void cCtrlRelCurvaABCProd::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
        mapa_->PreencheComboCurvaABCD(colColecaoMetaDados, cDPMetaDado);
    });
}

rt::Variant cCtrlRelCurvaABCProd::ValidaObjeto(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaCurva) {
    return ProtegeChamada(Origem("ValidaObjeto"), rt::Variant(false), [&] {
        if (!dtoTelaCurva) rt::Raise(rt::errnum::ObjectNotSet);
        const auto& dto = *dtoTelaCurva;
        cErros erros;
        // Shows the message and yields the False to return, so the first failed check ends the
        // validation and at most one message appears.
        const auto recusa = [&](const std::string& texto) {
            erros.Alerta(texto, 0);
            return rt::Variant(false);
        };
        // Has to come before the order check, where a zero start date would pass against any later
        // end date.
        if (dto.DataInicial.IsZero() || dto.DataFinal.IsZero()) return recusa("Período de pesquisa inválido");
        // Equal dates pass, so a period of a single day is accepted.
        if (dto.DataInicial > dto.DataFinal)
            return recusa("Data final deve ser maior ou igual a " + rt::CStr(rt::Variant(dto.DataInicial)) + ".");
        // The sum must match exactly: 70 + 20 + 10 + 0 passes, while 70 + 20 + 5 + 0 gives 95 and
        // is refused.
        if (dto.PercClasseA + dto.PercClasseB + dto.PercClasseC + dto.PercClasseD != 100)
            return recusa("Soma das Classes Não Equivalente a 100%");
        return rt::Variant(true);
    });
}

bool cCtrlRelCurvaABCProd::Imprimir(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurva) {
    return ProtegeChamada(Origem("Imprimir"), false, [&] {
        // ValidaObjeto has its own guard with False as fallback, so a null request or an error
        // during the checks stops the printing just as a refusal does.
        if (!rt::CBool(ValidaObjeto(dtoTelaRelCurva))) return false;
        if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
        return mapa_->IniciaCalculoCurvaABC(dtoTelaRelCurva);
    });
}

void cCtrlRelCurvaABCProd::RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro,
                                                   std::string& strDescBarra) {
    if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
    mapa_->RetornaDadosProgressBar(lngTotalRegistro, lngRegistro, strDescBarra);
}

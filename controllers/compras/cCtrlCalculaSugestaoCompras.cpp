/*
 * Checks the month range typed on the screen and starts the turnover calculation on one product
 * mapper. IniciaCalculoGiro validates first, then calls the mapper and reports success only if it
 * answers true. RetornaDadosProgressBar must ask that same mapper object, which is why it is a
 * member and not made per call.
 */
#include <controllers/compras/cCtrlCalculaSugestaoCompras.h>

#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/compras/dtoTelaCalcSugestaoCompras.h>
#include <domain/interfaces/cIMapProduto.h>

#include <com/Registry.h>
#include <rt/Error.h>

#include <cctype>

COM_REGISTER_CLASS(cCtrlCalculaSugestaoCompras, "Mirtox.cCtrlCalculaSugestaoCompras");

namespace {
// The period mask with nothing typed. The comparison is exact, so an empty string is not this
// value and ends as an error in MesAno.
const char* const kVazio = "__/____";

// "mm/yyyy" as year * 12 + month, for comparing two periods.
int MesAno(const std::string& texto) {
    auto digitos = [&](size_t de, size_t ate) {
        for (size_t i = de; i < ate; ++i)
            if (!std::isdigit(static_cast<unsigned char>(texto[i]))) return false;
        return true;
    };
    // The length test comes first and guards the index reads after it. The digit test matters
    // because stoi alone would accept a sign, leading spaces or trailing text.
    if (texto.size() != 7 || texto[2] != '/' || !digitos(0, 2) || !digitos(3, 7))
        rt::Raise(rt::errnum::TypeMismatch, "Período inválido: " + texto);
    const int mes = std::stoi(texto.substr(0, 2));
    const int ano = std::stoi(texto.substr(3));
    if (mes < 1 || mes > 12 || ano < 1) rt::Raise(rt::errnum::TypeMismatch, "Período inválido: " + texto);
    // Consecutive months give consecutive numbers across a year's end: "12/2023" is 24288 and
    // "01/2024" is 24289.
    return ano * 12 + mes;
}
}  // namespace

cCtrlCalculaSugestaoCompras::cCtrlCalculaSugestaoCompras() {
    // An error here is trapped and leaves mapa_ null, so the other methods test it before use.
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdCadastros().CrieMapProduto(); });
}

cCtrlCalculaSugestaoCompras::~cCtrlCalculaSugestaoCompras() = default;

void cCtrlCalculaSugestaoCompras::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                        std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        if (!colColecaoMetaDados) colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
        if (mapa_) mapa_->PreencheComboPesquisaAnaliseCompras(colColecaoMetaDados, cDPMetaDado);
    });
}

// The blank masks are tested before MesAno, which would raise on them instead of showing the
// message. Equal months pass.
bool cCtrlCalculaSugestaoCompras::ValidaDados(const dtoTelaCalcSugestaoCompras& dtoTela) {
    cErros erros;
    if (dtoTela.PeriodoInicial == kVazio) {
        erros.Alerta("Informe a data inicial da pesquisa!", 0);
        return false;
    }
    if (dtoTela.PeriodoFinal == kVazio) {
        erros.Alerta("Informe a data final da pesquisa!", 0);
        return false;
    }
    if (MesAno(dtoTela.PeriodoInicial) > MesAno(dtoTela.PeriodoFinal)) {
        erros.Alerta("Data inicial não pode ser superior a data final!", 0);
        return false;
    }
    return true;
}

bool cCtrlCalculaSugestaoCompras::IniciaCalculoGiro(std::shared_ptr<dtoTelaCalcSugestaoCompras>& dtoTela) {
    return ProtegeChamada(Origem("IniciaCalculoGiro"), false, [&] {
        if (!dtoTela) rt::Raise(rt::errnum::ObjectNotSet);
        // A malformed period raises through ValidaDados to this guarded call, which then answers
        // false.
        if (!ValidaDados(*dtoTela)) return false;
        if (!mapa_ || !mapa_->MontaConsultaSugestaoComprasGiro(dtoTela)) return false;
        cErros().Alerta("Cálculo realizado com sucesso!\rConfirma os dados na tela de análise de compras", 0);
        return true;
    });
}

void cCtrlCalculaSugestaoCompras::RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro,
                                                          std::string& strDescBarra) {
    // Without a mapper the three outputs keep the caller's values.
    if (mapa_) mapa_->RetornaDadosProgressBar(lngTotalRegistro, lngRegistro, strDescBarra);
}

#include <controllers/relatorios/cCtrlRelNotaFiscalEntrada.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapMovimentoEntradas.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlRelNotaFiscalEntrada, "Mirtox.cCtrlRelNotaFiscalEntrada");

std::shared_ptr<rt::Collection> cCtrlRelNotaFiscalEntrada::ObterColecaoNotaFiscalEntrada(
    std::shared_ptr<dtoRelatorioEntrada>& dto) {
    return ProtegeChamada("cCtrlRelNotaFiscalEntrada - ObterColecaoNotaFiscalEntrada",
                          std::shared_ptr<rt::Collection>(), [&] {
                              auto mapa = cCrdMovimento().CrieMapMovimentoEntradas();
                              auto colecao = mapa ? mapa->ObterMovimentoNotaFiscalEntrada(dto) : nullptr;
                              return colecao ? colecao : std::make_shared<rt::Collection>();
                          });
}

std::shared_ptr<LinhasRelatorio> cCtrlRelNotaFiscalEntrada::ObterLinhasNotaFiscalEntrada(
    std::shared_ptr<dtoRelatorioEntrada>& dto) {
    return ProtegeChamada("cCtrlRelNotaFiscalEntrada - ObterColecaoNotaFiscalEntrada",
                          std::shared_ptr<LinhasRelatorio>(), [&]() -> std::shared_ptr<LinhasRelatorio> {
                              auto mapa = cCrdMovimento().CrieMapMovimentoEntradas();
                              return mapa ? mapa->LinhasMovimentoNotaFiscalEntrada(dto) : nullptr;
                          });
}

// The screen prints the collection itself.
void cCtrlRelNotaFiscalEntrada::ImprimirRelatorio(std::shared_ptr<rt::Collection>&) {}

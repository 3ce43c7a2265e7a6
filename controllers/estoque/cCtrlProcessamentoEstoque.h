#pragma once
// The stock-processing screen's three reprocessings (normal stock, stock in
// transit, stock in production) on one stock mapper kept for the
// controller's life, so that the screen's timer, called while the mapper
// lets waiting messages through, reads the counters of the run in progress.
//
//     cCtrlProcessamentoEstoque ctrl;
//     tmr.Tick = [&] { ctrl.RetornaDadosProgressBar(total, feitos, texto); };
//     ctrl.ProcessaEstoqueNormal(pedido);   // "Estoque Processado com Sucesso!"

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cIMapEstoque;
class dtoTelaProcessamentoEstoque;

class cCtrlProcessamentoEstoque : public rt::Object {
public:
    cCtrlProcessamentoEstoque();
    ~cCtrlProcessamentoEstoque() override;

    bool ProcessaEstoqueNormal(std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProc);
    bool ProcessaEstoqueTransito(std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProc);
    bool ProcessaEstoqueIndustria(std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProc);
    void RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro, std::string& strDescBarra);

private:
    std::shared_ptr<cIMapEstoque> mapa_;
};

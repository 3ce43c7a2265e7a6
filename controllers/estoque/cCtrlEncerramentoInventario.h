#pragma once
// The monthly inventory of the inventory-closing screen: which month may be
// generated, the generation from a stock reprocessing of that month, the
// counted quantities and costs the user corrects, the save, the closing and
// reopening, the delete, and the questions the screen asks before them.
// The stock and inventory mappers are kept for the controller's life; a
// generation starts a new stock mapper, which the screen's progress timer
// then reads.
//
//     cCtrlEncerramentoInventario ctrl;
//     tela->DPInventario()->DataInventario = rt::DateSerial(2024, 5, 1);
//     if (ctrl.GerarInventario(tela)) ...             // asks, processes, saves
//     ctrl.LancaQuantidadeObjeto(tela, "P1", "8", "1.234,56", "", nullptr);

#include <core/Enumeracoes.h>

#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cDPFechamentoEstoqueContabil;
class cDPInventario;
class cDPMetaDados;
class cDPParametrosSistema;
class cIMapEstoque;
class cIMapInventario;
class dtoTelaEncInventario;
class dtoTelasConsulta;

class cCtrlEncerramentoInventario : public rt::Object {
public:
    cCtrlEncerramentoInventario();
    ~cCtrlEncerramentoInventario() override;

    bool Salvar(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv);
    bool GerarInventario(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv);
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    // The condition on the chosen field (IndexCampo, Criterio) with the
    // value typed; the items of the inventory's company and date.
    bool AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                      std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, std::shared_ptr<cDPInventario>& DPInventario,
                      const std::string& strCondicao);
    bool ObtemCabecalhoInventario(std::shared_ptr<cDPInventario>& DPInventario);
    // eStatus 0 is read as closed, and becomes 2.
    rt::Date RetornaMesAnoUltimoInventarioFechado(int32_t lngEmpresa, eTipoSituacaoFechInventario& eStatus);
    bool ReabrirFecharInventario(std::shared_ptr<dtoTelaEncInventario>& dtoTelaInv);
    // A deleted inventory leaves the caller's reference empty.
    bool Excluir(std::shared_ptr<cDPInventario>& DPInventario);
    void RetornaDadosProgressBar(int32_t& lngTotalRegistro, int32_t& lngRegistro, std::string& strDescBarra);
    // The typed numbers are Brazilian amounts ("1.234,56") whatever the
    // workstation's settings.
    bool LancaQuantidadeObjeto(std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv, const std::string& strCodProduto,
                               const std::string& strQuantidade, const std::string& strCusto,
                               const std::string& strCustoMedio,
                               const std::shared_ptr<cDPParametrosSistema>& DPParamSist);
    bool VerificaInventarioPosterior(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv);
    std::shared_ptr<cDPFechamentoEstoqueContabil> ObterFechamentoEstoque(int32_t& lngInventario, std::string& strData);
    std::string ObterCodigoProdutoFormatado(std::string& strCodigo);
    bool VerificarUtilizacaoContabil();
    bool VerificarFechamentoContabil(int32_t& lngInventario, std::string& strData);

    bool ValidaCampos(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv);
    bool ValidaEncerramento(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv);

private:
    std::shared_ptr<cIMapEstoque> estoque_;
    std::shared_ptr<cIMapInventario> inventario_;
};

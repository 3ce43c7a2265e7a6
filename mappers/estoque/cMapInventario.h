#pragma once
// The monthly stock inventories of a company (tb_inventario, dated the first
// day of the month, with its items and corrections): saved, deleted, closed
// and reopened in one transaction each, closing posting the two accounting
// entries of the stock when the accounting integration is on; and the
// period checks of the inventory and main screens.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapInventario.h>

#include <rt/Date.h>

class cDPContasPadrao;

class cMapInventario : public cMapeador, public cIMapInventario {
public:
    cMapInventario();

    bool ObtemDadosInventario(std::shared_ptr<cDPInventario>& DPInventario) override;
    bool ExcluirInventario(const std::shared_ptr<cDPInventario>& DPInventario) override;
    bool SalvarInventario(const std::shared_ptr<cDPInventario>& DPInventario, bool& bolAlterar) override;
    rt::Date RetornaMesAnoUltimoInventarioFechado(int32_t lngEmpresa,
                                                  RefOpcional<eTipoSituacaoFechInventario> eStatus = {}) override;
    void RetornaDadosProgressBar(int32_t& lngRegistroTotal, int32_t& lngRegistroUn) override;
    bool VerificaEncerramento(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) override;
    void PreencheComboPesquisaInventario(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    bool VerificaSeInventarioAnteriorEstaFechado(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) override;
    bool FecharReabrirInventario(const std::shared_ptr<cDPInventario>& DPInventario) override;
    bool VerificaSeExisteInventarioPosterior(const std::shared_ptr<dtoTelaEncInventario>& dtoTelaEncInv) override;
    std::string MensagemInventarioAberto(int32_t lngEmpresa) override;
    bool verificaDataPosteriorAoUltimoInventario(rt::Date& dtaData, int32_t& lngEmpresa) override;
    std::string ObterCodigoProdutoFormatado(std::string& strCodigo) override;
    std::shared_ptr<cDPFechamentoEstoqueContabil> ObterValoresFechamentoEstoque(int32_t& lngInventario,
                                                                                std::string& strData) override;
    bool VerificarUtilizacaoContabil() override;
    bool VerificarFechamentoContabil(int32_t& lngInventario, std::string& strData) override;

    // The first day of the month of the company's latest closed inventory.
    rt::Date RetornaMesAnoUltimoInventario(int32_t lngEmpresa);

    // The entries' date of an inventory of that month: the last day of the
    // month before, moved one month forward (October 30, January 31).
    static rt::Date DataDoLancamento(const rt::Date& dataInventario);

private:
    int32_t ProximaChave();
    bool LancaFechamento(const cDPInventario& inventario);
    bool RetiraLancamentos(const cDPInventario& inventario);
    // The last date of the company's inventories of that situation (the
    // empty date when none).
    rt::Date UltimaData(int32_t empresa, int32_t situacao);
    // The store's accounting switch (its own parameters row).
    bool UsaContabil(int32_t empresa);
    // The inventory's store, as an SQL subquery over its key.
    static std::string LojaDoInventario(int32_t inventario);
};

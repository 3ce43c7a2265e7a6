#pragma once
// The purchase order as the supplier receives it, on paper or mailed as a
// PDF: the buying company, the supplier, dates, status, terms, freight and
// notes; a line per ordered product with the store's and the supplier's
// code; the item count, the total quantity, the taxes and the order total.
//
// The order is read before the preview opens (Mostra): an order that is not
// there opens nothing. The preview's "Email" hands the PDF to the movement
// display's mail screen, addressed to the supplier's document e-mails.
//
// Error origins start with the layout's tag, empty: " - LancaPrazos".

#include <reports/cLayoutRelatorio.h>

#include <ui/Form.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPEmpresas;
class cDPItemMovimentacao;
class cDPParametrosSistema;
class cDPPedidoCompra;

class ar_PedidoMercadoria : public cLayoutRelatorio {
public:
    ar_PedidoMercadoria();

    int32_t lngNumeroPedido = 0;
    bool bolImpObsFor = false;

    // The shared instance given the order and shown; nothing opens when the
    // order did not load (a failure reported, or "Registro não encontrado!").
    static void Mostra(int32_t numeroPedido, bool imprimeObsFornecedor, ui::Modality modalidade);

    // Loads the company, its parameters, the order and the supplier's
    // e-mails; false when the order did not load, after saying why.
    bool CarregaPedido();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ToolbarClick(const std::string& ferramenta) override;
    void Terminate() override;

    void MontaCabecalhoPedidoMercadoria();
    void LancaPrazos();
    std::string BuscaCodigoProdutoFornecedor(const cDPItemMovimentacao& item);
    std::shared_ptr<cDPItemMovimentacao> Item(int32_t posicao) const;
    std::string Origem(const char* procedimento) const { return Tag + " - " + procedimento; }

    std::shared_ptr<cDPPedidoCompra> pedido_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::string emailFornecedor_;
    bool carregado_ = false;
    int16_t contador_ = 0;
};

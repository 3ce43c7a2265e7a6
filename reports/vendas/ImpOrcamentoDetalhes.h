#pragma once
// The sub-layouts that print the details of one item row of a document: its
// lots, its size grid, its measured size, its traceability entries and the
// stock address it is taken from. The row layout that owns the item makes a
// new instance for each row that needs one, hands it the item's collection
// and places it in its sub-report area; none of them keeps anything between
// rows. The purchase and receipt printouts use them the same way.

#include <reports/cLayoutRelatorio.h>

#include <memory>

class cDPAlturaLarguraItem;
class cDPImpressaoPedido;
class cDPVenda;

// A column of item rows: its heading and its box share the place.
struct ColunaItemVenda {
    const char* rotulo;
    const char* legenda;
    const char* caixa;
    int left, width;
    rpt::Alignment alinhamento;
};

// What the sales document layouts and their sub-layouts share: the
// sub-report areas a block is placed in, the report frame's header labels
// where they never print, and the fixed page footer.
class cLayoutDocumentoVenda : public cLayoutRelatorio {
protected:
    using cLayoutRelatorio::cLayoutRelatorio;
    // The width of the printed page inside the document margins.
    static constexpr int Largura = 11000;
    static rpt::SubReport& Area(rpt::Section& s, const char* nome, int left, int top);
    // A new child layout in the area, replacing what was there.
    template <class T>
    static std::shared_ptr<T> Coloca(rpt::SubReport& area) {
        auto filho = rpt::New<T>();
        area.Report = filho;
        return filho;
    }
    // The stock address of an item row: the area emptied, then the address
    // block placed when the row has addresses (it prints the one stored
    // under the row's code).
    static void ColocaEnderecoEstoque(rpt::SubReport& area, const std::shared_ptr<rt::Collection>& enderecos,
                                      int32_t codigoItem);
    static void CabecalhoOculto(rpt::Section& cabecalho);
    static void RodapeDocumento(rpt::Section& rodape);

    // The request's sale (an empty one when it has none); raises without a request.
    static std::shared_ptr<cDPVenda> VendaDoPedido(const std::shared_ptr<cDPImpressaoPedido>& pedido);
    // Footer kind 2, or 3 on anything but a cancelled order, adds the delivery receipt.
    static bool ComReciboDeEntrega(const cDPImpressaoPedido& pedido);
    // A code with its name, "7 - NOME"; a reference left empty (code 0 and
    // no name: no seller, payment, carrier...) prints empty, not "0 - ", and
    // one with a part missing prints the other alone ("7", "NOME").
    static std::string CodigoENome(int32_t codigo, const std::string& nome);
};
class cDPParametrosSistema;
class cDPVendaItem;

// The rows of the lots: number, expiry date and quantity with four decimals.
class ImpOrcamentoLoteItens : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoLoteItens();
    std::shared_ptr<rt::Collection> colItens;  // cDPLote keyed "1".."n"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override { colItens.reset(); }
    CursorChaveado cursor_;
};

// The lot block: the headings "Lote", "Vencimento", "Quantidade" and the
// rows under them. The production reports add the designed heights of both
// lot layouts (AlturaCabecalho, AlturaLinha) to size their own rows.
class ImpOrcamentoLote : public cLayoutDocumentoVenda {
public:
    static constexpr int AlturaCabecalho = 260;
    static constexpr int AlturaLinha = 220;
    ImpOrcamentoLote();
    std::shared_ptr<rt::Collection> colItens;  // cDPLote keyed "1".."n"

private:
    void DataInitialize() override;
    void Terminate() override;
};

class ImpOrcamentoGradeItens : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoGradeItens();
    std::shared_ptr<rt::Collection> colItens;  // cDPItemMovimentacaoGrade keyed "1".."n"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
};

// The grid block: "Tamanho", "Quantidade", "Cor" and one row per entry.
class ImpOrcamentoGrade : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoGrade();
    std::shared_ptr<rt::Collection> colItens;

private:
    void DataInitialize() override;
};

// One line of an item sold by measure: quantity, width (under
// "Comprimento") and height, in the stock quantity format.
class ImpOrcamentoAlturaLarguraItens : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoAlturaLarguraItens();
    std::shared_ptr<cDPParametrosSistema> cDPParametros;
    std::shared_ptr<cDPAlturaLarguraItem> cDPAlturaLargura;

private:
    void DataInitialize() override;
};

// The item's traceability entries: identifier (as text and as a bar code),
// description and current quantity in the stock quantity format of the
// logged-in company's parameters.
class impOrcamentoRastreabilidade : public cLayoutDocumentoVenda {
public:
    impOrcamentoRastreabilidade();
    std::shared_ptr<rt::Collection> colItens;  // cDPRastreabilidade keyed "1".."n"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    CursorChaveado cursor_;
};

// The stock address of one item: the entry stored under the item's own
// code, printed once.
class ImpSeparacaoEnderecoEstoque : public cLayoutDocumentoVenda {
public:
    ImpSeparacaoEnderecoEstoque();
    std::shared_ptr<rt::Collection> colItens;  // cDPSaldoEnderecoEstoque keyed by the item's Codigo
    std::shared_ptr<cDPVendaItem> itemVenda;   // only its Codigo is read

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    int32_t contador_ = 1;
    int32_t ultimoItem_ = 0;
};

// Text of a number in a format the parameters keep.
std::string FormataNumero(double valor, const std::string& formato);

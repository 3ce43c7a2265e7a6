#pragma once
// The grouped analytic receivables and payables reports: one line per
// title, grouped, with the count and sums of each group and of the whole
// report (the engine's summaries of the printed lines). By party (kinds 3,
// 11, 14, 16), by issue date (2, 9) and by rental point (4); the rows come
// ordered by the grouping, and a group starts whenever its field changes.
// Under a line, the title's observations or its payment lines when asked.

#include <reports/financeiro/cLayoutFinanceiro.h>

#include <functional>
#include <string>
#include <vector>

class cDPFinanceiroRelatorio;

class cLayoutFinanceiroAgrupado : public cLayoutFinanceiro {
protected:
    // A column of the detail line: its caption in the group header, its
    // field and where the row's value comes from.
    struct Coluna {
        const char* legenda;  // nullptr: the party caption lblClienteFornecedor
        const char* campo;
        int left, width;
        bool valor;
        std::function<rt::Variant(const cDPFinanceiroRelatorio&, int16_t eRelatorio)> le;
    };
    // A total: its caption, its box, the detail field it sums (or counts).
    struct Total {
        const char* legenda;
        const char* caixa;
        const char* campo;
        bool conta = false;
    };
    struct Desenho {
        const char* grupo;  // the field keying the group
        std::vector<const char*> campos;  // declared at data initialisation
        std::vector<Coluna> colunas;
        // The group header's first line: caption and the group's field;
        // the party layout adds its document and telephone.
        const char* legendaGrupo;
        bool comDocumentoTelefone = false;
        const char* legendaQuantidade;  // "Qtd Titulo:"
        std::vector<Total> totaisGrupo;  // the count first
        std::vector<Total> totaisRelatorio;
        // The party caption by kind; empty: the design's.
        std::function<std::string(int16_t)> legendaParte;
        // The group's text from a row.
        std::function<std::string(const cDPFinanceiroRelatorio&, int16_t)> chave;
        // What keys the group when the text does not tell the groups apart
        // (two parties of one name); empty: the text.
        std::function<std::string(const cDPFinanceiroRelatorio&, int16_t)> chaveGrupo = {};
    };

    cLayoutFinanceiroAgrupado(std::string nome, Desenho desenho);
    static std::vector<Total> TotaisDoGrupo();

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    Desenho desenho_;
    CursorChaveado cursor_;
};

class arSubFinanceiroReceberClienteAnalitico : public cLayoutFinanceiroAgrupado {
public:
    arSubFinanceiroReceberClienteAnalitico();
};

class arSubFinanceiroReceberDataAnalitico : public cLayoutFinanceiroAgrupado {
public:
    arSubFinanceiroReceberDataAnalitico();
};

class arSubFinanceiroReceberLocacaoAnalitico : public cLayoutFinanceiroAgrupado {
public:
    arSubFinanceiroReceberLocacaoAnalitico();
};

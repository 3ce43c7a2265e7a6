#pragma once
// What the stock position, stock value and stock-address movement layouts
// share: the header object and the rows they are handed, the data-object
// page header ("Empresas", "Relatório", "Referente a " and today's date,
// the frame's labels out of sight), the standard page footer with the
// version text, the numbers in a stock format and the running sums carried
// as shown (rounded to the format's decimals after every row).
//
// The stock quantity mask of the stock report screen is
// "##,###,##0." followed by one "0" per stock decimal place;
// Mascara(3) is "##,###,##0.000" and 1234.5 prints "1.234,500".

#include <reports/cLayoutRelatorio.h>

#include <rt/Collection.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

class cDPParametrosSistema;
class cDPRelatorio;

class cLayoutEstoque : public cLayoutRelatorio {
public:
    using cLayoutRelatorio::cLayoutRelatorio;

    // A column of the stock lists: its caption label and its text box.
    struct Coluna {
        const char* rotulo;
        const char* legenda;
        const char* campo;
        int left, width;
        bool numero;
    };
    // The captions (bold) or the boxes of columns side by side; a font
    // size of 0 keeps the engine's.
    static void Legendas(rpt::Section& s, const Coluna* colunas, std::size_t n, int top, double fonte = 0);
    static void Caixas(rpt::Section& s, const Coluna* colunas, std::size_t n, int top, double fonte = 0);
    static rpt::TextBox& CaixaColuna(rpt::Section& s, const std::string& nome, int left, int top, int width,
                                     bool numero, double fonte = 0);

    std::shared_ptr<cDPRelatorio> DPRelatorio;
    std::shared_ptr<rt::Collection> colItens;
    std::string strCasasDecimais;

    // "##,###,##0." and one "0" per stock decimal place.
    static std::string Mascara(uint8_t casasDecimais);
    // The value as the format shows it.
    static std::string Formata(double valor, const std::string& formato);
    // The sum carried as shown: rounded to the format's decimals.
    static double Soma(double acumulado, double valor, const std::string& formato);
    // The number of places after the format's decimal point.
    static int Casas(const std::string& formato);

protected:
    // The data-object page header: captions and txtEmpresa, txtRelatorio,
    // txtPeriodo, txtDataAtual (and txtMarca, left empty), the frame's labels
    // below it; answers the height taken.
    static int CabecalhoDadosObjeto(rpt::Section& s, int largura, bool comPeriodo = true);
    // Data initialisation of the data-object style: the frame's header with
    // the title and no filters, the fields named, the header fields filled.
    void IniciaCabecalhoDadosObjeto(std::initializer_list<const char*> campos);
    // The header object, or an empty one when none was handed over.
    const cDPRelatorio& Cabecalho();
    // Handed-over rows are the layout's until it ends.
    void ReportEnd() override;
};

// The store's stock format, as the movement layouts load it at data
// initialisation; "" when the parameters could not be read.
std::string FormatoEstoqueDaEmpresa(std::shared_ptr<cDPParametrosSistema>& parametros);

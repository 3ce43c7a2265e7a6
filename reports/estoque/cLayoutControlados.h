#pragma once
// What the two controlled-product maps do the same way: the export tools
// (no e-mail), the logged-in company with its city, today's date and its
// logo (none for "Nenhum"), the run of the screen's statement through the
// persistence manager with "Nenhum registro encontrado!" when it finds no
// row, and the documents written through their masks.

#include <reports/cLayoutRelatorio.h>

#include <functional>
#include <memory>
#include <string>

namespace ado {
class Recordset;
}
class cDPEmpresas;

class cLayoutControlados : public cLayoutRelatorio {
protected:
    using cLayoutRelatorio::cLayoutRelatorio;

    // The tools, lbl_cidade, lbl_data_atual and Image1; answers the company
    // and keeps the stock format of its parameters.
    std::shared_ptr<cDPEmpresas> IniciaCabecalho();
    // Runs the statement and hands each row, in result order, to linha.
    void PercorreLinhas(const std::string& sql, const std::function<void(const ado::Recordset&)>& linha);

    // The field's text, empty for Null.
    static std::string Texto(const rt::Variant& v);
    // A document through its mask; none prints blank, not the mask's punctuation.
    static std::string Mascara(const rt::Variant& v, const char* mascara);
    // The CNPJ mask for person kind "J", the CPF mask otherwise.
    static std::string MascaraPessoa(const rt::Variant& documento, const rt::Variant& pessoa);

    std::string formatoEstoque_;
};

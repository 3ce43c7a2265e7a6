#pragma once
// The base of the sales report tests: the report library's fixture with the
// store's formats (three stock decimals, two sale decimals) and the readers
// of a finished document: a control's texts over every page, in print
// order, optionally only those printed by one layout of the chain.

#include <reports/tests/RelatoriosTest.h>

#include <report/Document.h>
#include <report/Report.h>

#include <rt/Collection.h>
#include <rt/Variant.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class VendasRelatoriosTest : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        Db().Exec("UPDATE dados_impressora SET decimal_estoque = 3, decimal_venda = 2, decimal_custo = 2");
    }

    // The texts of a control, page after page; with `layout`, only those of
    // the items whose chain ends in that layout.
    static std::vector<std::string> Textos(const rpt::Document& doc, const std::string& controle,
                                           const std::string& layout = {}) {
        std::vector<std::string> r;
        for (const rpt::Page& p : doc.Pages())
            for (const rpt::Item& it : p.Items) {
                if (it.Control != controle) continue;
                if (!layout.empty() && (it.Chain.size() < layout.size() ||
                                        it.Chain.compare(it.Chain.size() - layout.size(), layout.size(), layout) != 0))
                    continue;
                r.push_back(it.Text);
            }
        return r;
    }
    // The texts and lines of every page that reach past its right edge.
    static std::vector<std::string> ForaDaFolha(const rpt::Document& doc) {
        std::vector<std::string> r;
        for (const rpt::Page& p : doc.Pages())
            for (const rpt::Item& it : p.Items) {
                const int direita = it.Kind == rpt::ItemKind::Line ? std::max(it.X1, it.X2) : it.Left + it.Width;
                if (direita > p.Width) r.push_back(it.Control);
            }
        return r;
    }
    static std::string Texto(const rpt::Document& doc, const std::string& controle, const std::string& layout = {}) {
        auto t = Textos(doc, controle, layout);
        return t.empty() ? "<nada>" : t.front();
    }
};

// Objects keyed "1" ... "n", as the mappers hand them over.
template <class T>
std::shared_ptr<rt::Collection> ColecaoChaveada(const std::vector<std::shared_ptr<T>>& itens) {
    auto c = std::make_shared<rt::Collection>();
    for (const auto& i : itens) c->Add(rt::Variant(rt::ObjectPtr(i)), rt::Variant(std::to_string(c->Count() + 1)));
    return c;
}

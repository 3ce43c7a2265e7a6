#pragma once
// The base of the commission report tests: the report library's base, the
// texts a layout printed on a page (by the layout that printed them), and
// the commission tables with what the reports read emptied.

#include <reports/tests/RelatoriosTest.h>

#include <report/Document.h>
#include <report/Viewer.h>
#include <ui/Form.h>

#include <string>
#include <vector>

using Textos = std::vector<std::string>;

class ComissoesTest : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        Db().Exec("DELETE FROM tb_cadastro_comissao_grupo_participantes; DELETE FROM tb_movimento_comissao; "
                  "DELETE FROM tb_movimento_comissao_participante; DELETE FROM funcionario; DELETE FROM produto; "
                  "DELETE FROM cliente; DELETE FROM cadastro_cidades; DELETE FROM tb_pais; DELETE FROM grupo; "
                  "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
                  "DELETE FROM movimento_nota_fiscal_devolvida; DELETE FROM movimento_cabecalho_nota_fiscal_devolvida");
    }

    // The texts of a control on a page, printed by the layout named last in
    // their chain (every layout with an empty name).
    static Textos De(const rpt::Page& p, const std::string& controle, const std::string& layout = {}) {
        Textos r;
        for (const rpt::Item& it : p.Items) {
            if (it.Kind != rpt::ItemKind::Text || it.Control != controle) continue;
            const std::string ultimo = it.Chain.substr(it.Chain.rfind('/') == std::string::npos ? 0 : it.Chain.rfind('/') + 1);
            if (layout.empty() || ultimo == layout) r.push_back(it.Text);
        }
        return r;
    }
};

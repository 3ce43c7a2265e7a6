/*
 * Looks up CNAE records and hands back the chosen key, code and description in three public
 * members. Linha writes the cells that Sair later reads back by position, so a change to the
 * column order must be made in the constructor, Linha and Sair together.
 */
#include <screens/registration/consultas/consulta_cnae.h>

#include <controllers/cadastros/cCtrlCadastroCNAE.h>
#include <domain/faturamento/cDPCNAE.h>

#include <rt/Convert.h>

consulta_cnae::consulta_cnae()
    : cTelaConsultaCriterio("consulta_cnae", "Consula de CNAE",
                            {.campos = {"Código", "Descrição"},
                             .campoPadrao = 1,
                             .colunas = {{"Código", 2000}, {"Descrição", 6000}, {"PKCodigo", 2000}}}) {
    // Column 2 carries the record's key for Sair without showing it to the user.
    ufgListagem.SetColumnVisible(2, false);
}

consulta_cnae::~consulta_cnae() = default;

// The outputs are cleared before the base load, so an earlier choice cannot pass for a new one.
void consulta_cnae::Form_Load() {
    lngPKCodigoSelecionado = 0;
    strCodigoCNAESelecionado.clear();
    strDescricaoSelecionada.clear();
    cTelaConsultaCriterio::Form_Load();
}

std::shared_ptr<rt::Collection> consulta_cnae::Busca(std::string& campo, std::string& criterio, std::string& condicao) {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroCNAE>();
    return ctrl_->ObterRegistros(campo, criterio, condicao);
}

std::vector<std::string> consulta_cnae::Linha(const rt::Object& objeto) const {
    const auto& c = dynamic_cast<const cDPCNAE&>(objeto);
    return {c.CodigoCNAE, c.Descricao, std::to_string(c.PKCodigo)};
}

void consulta_cnae::Sair() {
    int linha = 0;
    if (LinhaComCodigo(linha)) {
        lngPKCodigoSelecionado = rt::CLng(rt::Variant(ufgListagem.CellText(linha, 2)));
        strCodigoCNAESelecionado = ufgListagem.CellText(linha, 0);
        strDescricaoSelecionada = ufgListagem.CellText(linha, 1);
    }
    Unload();
}

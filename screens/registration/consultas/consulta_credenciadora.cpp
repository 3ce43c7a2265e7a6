/*
 * Looks up card acquirers and hands back the chosen code, name and CNPJ in three public members.
 * Form_Load empties them, Busca fetches the records, Linha turns each into cells, and Sair copies
 * the selected row's cells back into the members.
 */
#include <screens/registration/consultas/consulta_credenciadora.h>

#include <controllers/cadastros/cCtrlCadastroCredenciadora.h>
#include <domain/financeiro/cDPCredenciadora.h>

#include <rt/Convert.h>

consulta_credenciadora::consulta_credenciadora()
    : cTelaConsultaCriterio("consulta_credenciadora", "Consulta de Credenciadora",
                            {.campos = {"Código", "Razão Social", "CNPJ"},
                             .campoPadrao = 1,
                             .colunas = {{"Código", 2000}, {"Razão Social", 6000}, {"CNPJ", 2000}}}) {}

consulta_credenciadora::~consulta_credenciadora() = default;

void consulta_credenciadora::Form_Load() {
    lngCodigo = 0;
    strRazaoSocial.clear();
    strCNPJ.clear();
    cTelaConsultaCriterio::Form_Load();
}

std::shared_ptr<rt::Collection> consulta_credenciadora::Busca(std::string& campo, std::string& criterio,
                                                              std::string& condicao) {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroCredenciadora>();
    return ctrl_->ObterCredenciadoras(campo, criterio, condicao);
}

// The order must match the constructor's columns and the positions Sair reads. The reference cast
// throws std::bad_cast for an object of another type.
std::vector<std::string> consulta_credenciadora::Linha(const rt::Object& objeto) const {
    const auto& c = dynamic_cast<const cDPCredenciadora&>(objeto);
    return {std::to_string(c.Codigo), c.RazaoSocial, c.CNPJ};
}

void consulta_credenciadora::Sair() {
    int linha = 0;
    // Without a row, the members keep the empty values set by Form_Load.
    if (LinhaComCodigo(linha)) {
        lngCodigo = rt::CLng(rt::Variant(ufgListagem.CellText(linha, 0)));
        strRazaoSocial = ufgListagem.CellText(linha, 1);
        strCNPJ = ufgListagem.CellText(linha, 2);
    }
    Unload();
}

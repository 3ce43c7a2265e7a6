/*
 * Lets the user search price lists by code or name and hands the chosen one back as a new object.
 * A search passes through validaCampos, then ObterCampo turns the field label into a table column,
 * and the controller runs the query. Linha turns each result into cell text, and Sair rebuilds the
 * choice from those cells, so both must keep the same column order.
 */
#include <screens/registration/consultas/consulta_ListaPreco.h>

#include <controllers/consultas/cCtrlConsultaListaPrecoClientes.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/produtos/cDPListaPrecoCliente.h>

#include <rt/Convert.h>

consulta_ListaPreco::consulta_ListaPreco()
    : cTelaConsultaCriterio("consulta_ListaPreco", "Consulta Lista De Preco",
                            {.campos = {"Código", "Nome"},
                             .campoPadrao = 1,
                             .criteriosCodigo = {"Igual", "Maior", "Menor"},
                             .criteriosTexto = {"Igual", "Contém", "Inicia", "Termina"},
                             .colunas = {{"Código", 2000}, {"Descrição", 9000}}}) {}

// Defined here because the header only forward-declares the controller, and unique_ptr needs the
// complete type to destroy it.
consulta_ListaPreco::~consulta_ListaPreco() = default;

// The code compared by "Igual" needs a code.
bool consulta_ListaPreco::validaCampos() {
    return ProtegeChamada(Origem("validaCampos"), false, [&] {
        if (ucbCampo.Text() == "Código" && ucbCriterio.Text() == "Igual" && utxtCondicao.Text().empty()) {
            cErros().Alerta("Condição Invalido !", 48);
            utxtCondicao.SetFocus();
            return false;
        }
        return true;
    });
}

// The column of the price-list table the field stands for.
std::string consulta_ListaPreco::ObterCampo() const {
    return ProtegeChamada(Origem("ObterCampo"), std::string(), [&] {
        return std::string(ucbCampo.Text() == "Código" ? "pk_lista_precos" : "nom_lista_precos");
    });
}

// A refused check returns null before any query. The campo argument is unused: the column comes
// from ObterCampo, which compares the exact label "Código" and treats any other field as the name.
std::shared_ptr<rt::Collection> consulta_ListaPreco::Busca(std::string&, std::string& criterio, std::string& condicao) {
    if (!validaCampos()) return nullptr;
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlConsultaListaPrecoClientes>();
    std::string coluna = ObterCampo();
    return ctrl_->PesquisaListaDescricao(condicao, coluna, criterio);
}

std::vector<std::string> consulta_ListaPreco::Linha(const rt::Object& objeto) const {
    const auto& l = dynamic_cast<const cDPListaPrecoCliente&>(objeto);
    return {std::to_string(l.Codigo), l.Descricao};
}

void consulta_ListaPreco::Sair() {
    auto escolhida = std::make_shared<cDPListaPrecoCliente>();
    int linha = 0;
    if (LinhaComCodigo(linha)) {
        escolhida->Codigo = rt::CLng(rt::Variant(ufgListagem.CellText(linha, 0)));
        escolhida->Descricao = ufgListagem.CellText(linha, 1);
    }
    // Set before Hide, so the choice is in place once the screen is hidden.
    listaPrecoClienteSelecionada = escolhida;
    Hide();
}

/*
 * Adapts the criterion lookup to companies: Busca runs the search, Linha turns a found company
 * into a grid row, and Sair goes back from the chosen row to its company object. That way back
 * depends on the grid rows and linhas_ keeping the same order.
 */
#include <screens/registration/consultas/consulta_empresa.h>

#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIMapCadEmpresas.h>

consulta_empresa::consulta_empresa()
    : cTelaConsultaCriterio("consulta_empresa", "Consulta Empresas",
                            {.campos = {"Código", "Razão Social", "Nome Fantasia", "CNPJ"},
                             .campoPadrao = 1,
                             .criteriosCodigo = {"Igual", "Maior", "Menor"},
                             .criteriosTexto = {"Igual", "Contém", "Inicia", "Termina"},
                             .colunas = {{"Código", 1000}, {"Razão Social", 3000}, {"Nome Fantasia", 3000},
                                         {"Cidade", 2000}, {"CNPJ", 1500}, {"Telefone", 1500}}}) {}

std::shared_ptr<rt::Collection> consulta_empresa::Busca(std::string& campo, std::string& criterio,
                                                        std::string& condicao) {
    auto mapa = cCrdCadastros().CrieMapCadEmpresa();
    return mapa ? mapa->ObterEmpresas(campo, criterio, condicao) : nullptr;
}

// The cells must follow the order of .colunas in the constructor. An object of another type makes
// the reference cast throw std::bad_cast.
std::vector<std::string> consulta_empresa::Linha(const rt::Object& objeto) const {
    const auto& e = dynamic_cast<const cDPEmpresas&>(objeto);
    return {std::to_string(e.Codigo), e.Nome, e.Fantasia, e.NomeCidade, e.Cgc, e.Telefone};
}

// The company is the search's object at the row's position.
void consulta_empresa::Sair() {
    int linha = 0;
    if (linhas_ && LinhaComCodigo(linha)) {
        // Keys are positions counted from 1, as text: row 3 gives "3" when RowBase is 1 and "4"
        // when it is 0.
        const std::string posicao = std::to_string(linha - ufgListagem.RowBase() + 1);
        if (linhas_->Exists(posicao)) DPEmpresaSelecionada = linhas_->ItemAs<cDPEmpresas>(rt::Variant(posicao));
    }
    // Reached with or without a row, so the screen closes either way.
    Unload();
}

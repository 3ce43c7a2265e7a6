/*
 * Searches suppliers by field and criterion and hands back the code of the row taken, as text.
 * Double click and Enter on the grid both end in ObterCodigoFornecedorNaGrid, which stores the
 * code and closes the screen. No supplier object is returned, so the opener has to load one from
 * the code if it needs it.
 */
#include <screens/registration/consultas/consulta_fornecedor.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>

#include <rt/Strings.h>
#include <ui/Keys.h>

consulta_fornecedor::consulta_fornecedor()
    : cTelaConsultaCriterio("consulta_fornecedor", "Consulta Fornecedores",
                            {.campos = {"Código", "Razão Social", "Nome Fantasia", "CNPJ/CPF"},
                             .campoPadrao = 1,
                             .criteriosCodigo = {"Igual", "Maior", "Menor"},
                             .criteriosTexto = {"Contém", "Igual", "Inicia", "Termina"},
                             .selecionaCriterio = true,
                             .esc = true,
                             .buscaFocaGrade = false,
                             .grade = ui::GridFamily::Flex,
                             .colunas = {{"Código", 1000}, {"Razão Social", 3000}, {"Nome Fantasia", 3000},
                                         {"CNPJ/CPF", 2000}, {"Cidade", 1500}, {"Telefone", 1500}}}) {
    // The current look is read, changed in one field and written back, so the other window
    // settings stay as the base set them.
    ui::WindowLook janela = Window();
    janela.borderStyle = 2;
    SetWindow(janela);
    ufgListagem.SetBuiltInHeaderSort(true);
    ufgListagem.DblClick = [this] { ObterCodigoFornecedorNaGrid(); };
    ufgListagem.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        // The key is marked as used before the pick, which can unload the screen.
        k = 0;
        ObterCodigoFornecedorNaGrid();
    };
}

std::shared_ptr<rt::Collection> consulta_fornecedor::Busca(std::string& campo, std::string& criterio,
                                                           std::string& condicao) {
    auto mapa = cCrdCadastros().CrieMapFornecedor();
    return mapa ? mapa->ObterFornecedores(campo, criterio, condicao) : nullptr;
}

// The cells follow the order of .colunas, and the code must stay in column 0, where the pick reads
// it. The person and the city must be present.
std::vector<std::string> consulta_fornecedor::Linha(const rt::Object& objeto) const {
    const auto& f = dynamic_cast<const cDPfornecedor&>(objeto);
    auto p = f.DPPessoa();
    return {std::to_string(f.Codigo), p->RazaoSocial, p->NomeFantasia, p->CNPJ(), p->DPCidade()->Descricao,
            p->Telefone()};
}

// Enter in the condition searches at once and goes to the grid.
void consulta_fornecedor::CondicaoEnter() {
    PopularListagem();
    // With the focus on the grid, the next Enter takes a row through the KeyPress handler.
    ufgListagem.SetFocus();
}

void consulta_fornecedor::ObterCodigoFornecedorNaGrid() {
    ProtegeChamada(Origem("ObterCodigoFornecedorNaGrid"), [&] {
        int linha = 0;
        // Without a row that has a code the screen stays open and strCodigoFornecedor is
        // unchanged.
        if (!LinhaComCodigo(linha)) return;
        // Read from the cell, the code stays right after a header sort, when a row's position no
        // longer matches the search order.
        strCodigoFornecedor = rt::Trim(ufgListagem.CellText(linha, 0));
        Unload();
    });
}

#include <screens/registration/frame/mdl_migrado.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Strings.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/Keys.h>

#include <climits>
#include <vector>

namespace mdl_migrado {

namespace {

// The focusable control other than the active one with the tab index that
// `melhor` prefers among those `aceita` lets through.
template <class Aceita, class Melhor>
ui::Control* Procura(ui::Form& form, Aceita aceita, Melhor melhor) {
    ui::Control* ativo = form.ActiveControl();
    ui::Control* achado = nullptr;
    for (ui::Control* c : form.Controls()) {
        if (c == ativo || !ComponentePodeReceberFoco(*c) || !c->HasTabStop()) continue;
        if (!aceita(*c)) continue;
        if (!achado || melhor(*c, *achado)) achado = c;
    }
    return achado;
}

void Foca(ui::Control* c) {
    if (c) c->SetFocus();
}

} // namespace

void MudarFocoComponente(ui::Form& form, int& KeyCode, int, NasPontas pontas) {
    ProtegeChamada("mdl_migrado - MudarFocoComponente", [&] {
        if (KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyDown) {
            FocarProximoComponente(form, pontas);
            KeyCode = 0;
        } else if (KeyCode == ui::vbKeyEscape) {
            FocarComponenteAnterior(form, pontas);
            KeyCode = 0;
        }
    });
}

namespace {

// The eligible control next to the active one in the direction `depois`
// (higher tab indexes) or before it; at the end, the far end of the others
// (staying) or the near end (going round).
void FocarVizinho(ui::Form& form, bool depois, NasPontas pontas) {
    ui::Control* ativo = form.ActiveControl();
    if (!ativo) return;
    const int atual = ativo->TabIndex();
    auto antes = [](const ui::Control& a, const ui::Control& b) { return a.TabIndex() < b.TabIndex(); };
    auto apos = [](const ui::Control& a, const ui::Control& b) { return a.TabIndex() > b.TabIndex(); };
    ui::Control* vizinho =
        depois ? Procura(form, [&](const ui::Control& c) { return c.TabIndex() > atual; }, antes)
               : Procura(form, [&](const ui::Control& c) { return c.TabIndex() < atual; }, apos);
    if (!vizinho) {
        // Going round, forward lands on the lowest index; staying, on the highest.
        const bool menor = depois == (pontas == NasPontas::DaAVolta);
        vizinho = menor ? Procura(form, [](const ui::Control&) { return true; }, antes)
                        : Procura(form, [](const ui::Control&) { return true; }, apos);
    }
    Foca(vizinho);
}

} // namespace

void FocarProximoComponente(ui::Form& form, NasPontas pontas) { FocarVizinho(form, true, pontas); }

void FocarComponenteAnterior(ui::Form& form, NasPontas pontas) { FocarVizinho(form, false, pontas); }

void PassaFoco(ui::Control& de, int tecla, ui::Control& para) {
    auto vai = [&para, tecla](int& k) {
        if (k != tecla) return;
        k = 0;
        para.SetFocus();
    };
    if (tecla == ui::vbKeyEscape)
        de.KeyDown = [vai](int& k, int) mutable { vai(k); };
    else
        de.KeyPress = vai;
}

bool ComponentePodeReceberFoco(const ui::Control& controle) {
    return controle.Visible() && controle.Enabled() && controle.TabStop();
}

int32_t ObterIndiceComboUC(const ui::ComboBox& combo, std::string_view texto) {
    return ProtegeChamada("Module 1 - ObterIndiceComboUC", int32_t{0}, [&] {
        for (int i = 0; i < combo.ListCount(); ++i)
            if (combo.List(i) == texto) return int32_t{i};
        return int32_t{0};
    });
}

int32_t ObterIndiceItemCombo(const ui::ComboBox& combo, std::string_view texto) {
    int32_t indice = 0;
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i) == texto) indice = i;
    return indice;
}

int32_t ObterIndiceItemDataCombo(const ui::ComboBox& combo, int32_t codigo) {
    int32_t indice = 0;
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.ItemData(i) == codigo) indice = i;
    return indice;
}

int32_t ObterIndiceComboPorItemDataUC(const ui::ComboBox& combo, std::string_view texto) {
    return ProtegeChamada("Module 1 - ObterIndiceComboPorItemDataUC", int32_t{0}, [&] {
        const rt::Variant numero{std::string(texto)};
        if (!rt::IsNumeric(numero)) rt::Raise(rt::errnum::TypeMismatch);
        const double valor = rt::CDbl(numero);
        for (int i = 0; i < combo.ListCount(); ++i)
            if (combo.ItemData(i) == valor) return int32_t{i};
        return int32_t{0};
    });
}

void SelecionarComboPorItemData(ui::ComboBox& combo, int32_t valor, int16_t indicePadrao) {
    const int i = combo.IndexOfItemData(valor);
    combo.SetListIndex(i >= 0 ? i : indicePadrao);
}

void SelecionarComboPorItemDataUC(ui::ComboBox& combo, int32_t valor, int16_t indicePadrao) {
    SelecionarComboPorItemData(combo, valor, indicePadrao);
}

namespace {

int IndicePorTexto(const ui::ComboBox& combo, std::string_view texto) {
    const std::string procurado = rt::UCase(texto);
    for (int i = 0; i < combo.ListCount(); ++i)
        if (rt::UCase(combo.List(i)) == procurado) return i;
    return -1;
}

} // namespace

void SelecionarComboPorTexto(ui::ComboBox& combo, std::string_view texto) {
    const int i = IndicePorTexto(combo, texto);
    if (i < 0) return;
    combo.SetListIndex(i);
    combo.SetText(combo.List(i));
}

void SelecionarComboPorTextoUC(ui::ComboBox& combo, std::string_view texto, Biblioteca biblioteca) {
    if (biblioteca == Biblioteca::Relatorios) return SelecionarComboPorTexto(combo, texto);
    const int i = IndicePorTexto(combo, texto);
    if (i >= 0) combo.SetListIndex(i);
}

void JanelaFixaCentrada(ui::Form& form, int borda) {
    ui::WindowLook janela = form.Window();
    janela.minButton = false;
    janela.maxButton = false;
    janela.borderStyle = borda;
    janela.startUpPosition = 2;
    form.SetWindow(janela);
}

void PreencheCriteriosTelaPesquisa(ui::Form& form, std::string_view nomeCombo) {
    ProtegeChamada("mdl_migrado - PreencheCriteriosTelaPesquisa", [&] {
        auto& combo = dynamic_cast<ui::ComboBox&>(form.ControlByName(nomeCombo));
        combo.Clear();
        for (const char* criterio : {"contém", "começa com", "maior que", "menor que", "igual a", "diferente"})
            combo.AddItem(criterio);
        combo.SetListIndex(0);
    });
}

void RealcarTextBox(ui::TextBox& campo) {
    campo.SetBackColor(ui::RGB(255, 255, 0));
    campo.SetSelStart(0);
    campo.SelectAll();
}

void RealcarCampo(ui::TextBox& campo) {
    campo.SetBackColor(ui::RGB(239, 246, 254));
    campo.SetSelStart(0);
    campo.SelectAll();
}

void RealcarFoco(ui::Control& controle) {
    if (auto* data = dynamic_cast<ui::MaskEdBox*>(&controle)) {
        data->SetBackColor(ui::RGB(255, 255, 192));
        data->SetSelStart(0);
        data->SetSelLength(5);
    } else if (auto* texto = dynamic_cast<ui::TextBox*>(&controle)) {
        RealcarTextBox(*texto);
    } else if (auto* lista = dynamic_cast<ui::ComboBox*>(&controle)) {
        lista->SetBackColor(ui::RGB(255, 255, 0));
        lista->SetSelStart(0);
        lista->SetSelLength(static_cast<int>(lista->Text().size()));
    }
}

void RestaurarCorFoco(ui::Control& controle) {
    if (auto* data = dynamic_cast<ui::MaskEdBox*>(&controle))
        data->SetBackColor(ui::vbHighlightText);
    else if (auto* texto = dynamic_cast<ui::TextBox*>(&controle))
        texto->SetBackColor(ui::vbHighlightText);
    else if (auto* lista = dynamic_cast<ui::ComboBox*>(&controle))
        lista->SetBackColor(ui::vbHighlightText);
}

void CompletarAnoData(ui::DateBox& data) {
    const std::string digitos = data.ClipText();
    if (digitos.size() != 4) return;
    data.SetText(digitos.substr(0, 2) + "/" + digitos.substr(2, 2) + "/" + std::to_string(rt::Year(rt::Today())));
}

bool RecusaDataInvalida(const ui::MaskEdBox& caixa, std::string_view campo) {
    if (caixa.ClipText().empty()) return false;
    // Every place filled: "15/03/20" reads as a date of 2020 but is half typed.
    const std::string texto = caixa.Text();
    const bool completa = texto.find(' ') == std::string::npos &&
                          (caixa.PromptChar().empty() || texto.find(caixa.PromptChar()) == std::string::npos);
    if (completa && rt::IsDate(rt::Variant(texto))) return false;
    cErros().Alerta(std::string(campo) + " não é uma data válida!", 48);
    return true;
}

bool RecusaPeriodo(std::initializer_list<DataNomeada> datas, bool exigida) {
    for (const DataNomeada& d : datas) {
        const bool invalida = RecusaDataInvalida(*d.caixa, d.nome);
        if (!invalida && !(exigida && d.caixa->Value().IsNull())) continue;
        if (!invalida) cErros().Alerta(std::string(d.nome) + " vazia!", 48);
        if (d.caixa->CanTakeFocus()) d.caixa->SetFocus();
        return true;
    }
    return false;
}

void PropriedadesGridPesquisa(ui::Grid& grade) {
    ProtegeChamada("mdl_migrado - PropriedadesGridPesquisa", [&] {
        if (grade.GroupingAreaVisible()) grade.SetGroupingAreaVisible(false);
        grade.SetEditable(false);
        grade.SetFullRowSelect(true);
        grade.SetGridLines(true);
        grade.SetRedraw(false);
        grade.SetRowHeight(22);
        grade.SetBackColor(ui::RGB(233, 237, 244));
        grade.SetGridLineColor(ui::vbWhite);
        grade.SetSelectionColors(ui::RGB(208, 216, 232), 0);
        grade.SetFont("Tahoma", 9, false);
    });
}

void OrdenaColunaPesquisa(int32_t coluna, ui::Grid& grade) {
    ProtegeChamada("mdl_migrado - OrdenaColunaPesquisa", [&] {
        grade.ClearSortKeys();
        const ui::SortOrder ordem =
            grade.ColumnSortOrder(coluna) == ui::SortOrder::Ascending ? ui::SortOrder::Descending
                                                                      : ui::SortOrder::Ascending;
        grade.SetColumnSortOrder(coluna, ordem);
        grade.AddSortKey(coluna, ordem, grade.ColumnSortType(coluna));
        if (!grade.ColumnHeader(coluna).empty())
            grade.SetColumnHeaderImage(coluna, ordem == ui::SortOrder::Ascending ? 17 : 18);
        for (int c = grade.ColBase(); c < grade.ColBase() + grade.Cols(); ++c)
            if (c != coluna && grade.ColumnHeaderImage(c) > 16 && !grade.ColumnKeepsHeaderImage(c))
                grade.SetColumnHeaderImage(c, 0);
        ui::SetMousePointer(ui::vbHourglass);
        grade.Sort();
        ui::SetMousePointer(ui::vbDefault);
    });
}

std::string MarcaCelulasGridPesquisa(const ui::Grid& grade, int32_t colunaCodigo, bool varias, int32_t colunaMarca,
                                     int32_t iconeMarcado) {
    std::string r;
    ProtegeChamada("mdl_migrado - MarcaCelulasGridPesquisa", [&] {
        if (!grade.IsDataRow(grade.SelectedRow())) return;
        if (!varias) {
            r = grade.CellText(grade.SelectedRow(), colunaCodigo);
            return;
        }
        std::vector<std::string> codigos;
        for (int linha = grade.RowBase(); linha < grade.RowBase() + grade.DataRowCount(); ++linha) {
            const bool marcada = grade.CellIcon(linha, colunaMarca) == iconeMarcado ||
                                 rt::UCase(rt::Trim(grade.CellText(linha, colunaMarca))) == "S";
            if (!marcada) continue;
            const std::string codigo = grade.CellText(linha, colunaCodigo);
            if (!rt::IsNumeric(rt::Variant(codigo))) rt::Raise(rt::errnum::TypeMismatch);
            codigos.push_back("'" + rt::CStr(rt::Variant(rt::CDbl(rt::Variant(codigo)))) + "'");
            r = "(";
            for (size_t i = 0; i < codigos.size(); ++i) r += (i ? "," : "") + codigos[i];
            r += ")";
        }
    });
    return r;
}

int32_t ObterIndiceIcone(std::string_view chave, const ui::ImageList& imagens) { return imagens.Index(chave) - 1; }

void AlternarSelecionar(int32_t linha, ui::Grid& grade, const ui::ImageList& imagens) {
    ProtegeChamada("mdl_migrado - AlternarSelecionar", [&] {
        const int marca = grade.ColBase();
        const bool marcada = grade.CellIcon(linha, marca) == ObterIndiceIcone("CHECK", imagens);
        grade.SetCellIcon(linha, marca, ObterIndiceIcone(marcada ? "UNCHECK" : "CHECK", imagens));
        for (int col = marca + 1; col <= marca + 4 && col < grade.ColBase() + grade.Cols(); ++col) {
            if (marcada) {
                grade.SetCellFont(linha, col, "", 0, false);
                grade.SetCellForeColor(linha, col, ui::vbWindowText);
            } else {
                grade.SetCellFont(linha, col, grade.FontName(), grade.FontSize(), grade.FontBold());
                grade.SetCellForeColor(linha, col, ui::vbBlack);
            }
        }
    });
}

void MarcaCheckBoxGrid(ui::Grid& grade, int32_t linha, const ui::ImageList& imagens, int32_t coluna) {
    ProtegeChamada("Module1 - MarcaCheckBoxGrid", [&] {
        grade.SetRedraw(false);
        const bool marcada = grade.CellIcon(linha, coluna) == ObterIndiceIcone("CHECK", imagens);
        grade.SetCellIcon(linha, coluna, ObterIndiceIcone(marcada ? "UNCHECK" : "CHECK", imagens));
        grade.SetRedraw(true);
    });
}

void EditaMarcacaoCheckBoxnaGrid(ui::Grid& grade, int32_t coluna, bool& Cancel, int32_t linha, int32_t colunaIcone,
                                 const ui::ImageList& imagens) {
    ProtegeChamada("Module1 - EditaMarcacaoCheckBoxnaGrid", [&] {
        if (grade.ColumnSortType(coluna) != ui::SortType::Icon) return;
        Cancel = true;
        if (linha != 0 && rt::EqualsText(grade.ColumnKey(coluna), "Complete"))
            MarcaCheckBoxGrid(grade, linha, imagens, colunaIcone);
    });
}

namespace {

// The code of a list entry: the text before its first "-" (or the whole
// entry), trimmed.
std::string CodigoDaEntrada(const std::string& entrada, EntradaLista modo) {
    const size_t traco = modo == EntradaLista::EntradaInteira ? std::string::npos : entrada.find('-');
    return rt::Trim(traco == std::string::npos ? entrada : entrada.substr(0, traco));
}

// An option button the library looks for: the registration screens know
// only the standard one.
const ui::OptionButton& Opcao(const ui::Form& form, std::string_view nome, Biblioteca biblioteca) {
    auto& c = dynamic_cast<const ui::OptionButton&>(form.ControlByName(nome));
    if (biblioteca == Biblioteca::Cadastros && c.Library() != ui::ControlLibrary::Standard)
        rt::Raise(rt::errnum::TypeMismatch, "", std::string(nome));
    return c;
}

} // namespace

std::shared_ptr<cCondicao> CondicaoListagem(const std::vector<std::string>& valores, bool intervalo, bool selecao,
                                            bool omitir, std::string_view coluna) {
    if (valores.empty()) return std::make_shared<cCondicao>();
    using Op = cCondicao::Operador;
    const auto texto = cCondicao::Comparacao::Texto;
    // The column is checked once: every comparison below is on it.
    auto primeira = cColecaoMetaDados::CondicaoFixa(coluna, Op::Igual, texto, valores.front());
    if (!primeira) return std::shared_ptr<cCondicao>();
    if (intervalo) return cColecaoMetaDados::CondicaoFixa(coluna, Op::Entre, texto, valores.front(), valores.back());
    if (selecao || omitir) {
        std::shared_ptr<cCondicao> c;
        for (const std::string& valor : valores) {
            auto uma = cColecaoMetaDados::CondicaoFixa(coluna, omitir && !selecao ? Op::Diferente : Op::Igual, texto,
                                                       valor);
            c = selecao ? cCondicao::Ou(c, uma) : cCondicao::E(c, uma);
        }
        // A row with no value in the column (a product with no group, or one
        // whose group no row holds, read by a left join) is in none of the
        // omitted entries: "<>" alone would drop it by comparing Null.
        if (!selecao) c = cCondicao::Ou(c, cColecaoMetaDados::CondicaoFixa(coluna, Op::Nulo, texto, ""));
        return c;
    }
    // "Geral": every row, whatever the list holds.
    return std::make_shared<cCondicao>();
}

std::shared_ptr<cCondicao> BuscaListagens(std::string_view lista, std::string_view intervalo,
                                          std::string_view selecao, std::string_view omitir, const ui::Form& form,
                                          std::string_view coluna, Biblioteca biblioteca, EntradaLista modo) {
    return ProtegeChamada("mdl_migrado - BuscaListagens", std::shared_ptr<cCondicao>(), [&] {
        const auto& entradas = dynamic_cast<const ui::ListBox&>(form.ControlByName(lista));
        const bool porIntervalo = Opcao(form, intervalo, biblioteca).Value();
        const bool porSelecao = Opcao(form, selecao, biblioteca).Value();
        const bool omite = Opcao(form, omitir, biblioteca).Value();
        std::vector<std::string> codigos;
        for (int i = 0; i < entradas.ListCount(); ++i) codigos.push_back(CodigoDaEntrada(entradas.List(i), modo));
        return CondicaoListagem(codigos, porIntervalo, porSelecao, omite, coluna);
    });
}

} // namespace mdl_migrado

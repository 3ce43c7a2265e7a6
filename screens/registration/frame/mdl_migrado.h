#pragma once
// The registration screens' shared procedures for focus, combo boxes, the
// search bar and the search grids: moving the focus with Enter, Down and
// Esc, finding and selecting combo items, highlighting a field, giving a
// search grid its look, sorting it by a clicked header, marking rows with
// the check icons, reading the code of the selected (or marked) rows, and
// the code filter of the listing screens.
//
//     void Form_KeyDown(int& KeyCode, int Shift) override { mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift); }

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cCondicao;

namespace ui {
class ComboBox;
class Control;
class DateBox;
class Form;
class Grid;
class ImageList;
class MaskEdBox;
class TextBox;
} // namespace ui

namespace mdl_migrado {

// The libraries that link these procedures differ in two behaviours, kept
// as they were in each: the registration screens select a combo item by
// text without writing it back and look only for the standard option
// buttons of a listing filter; the movement and report screens find the
// suite's option buttons too, and the report screens write the item's text
// back.
enum class Biblioteca { Cadastros, Movimento, Relatorios };

// How a listing filter reads its list's entries: the code before the first
// "-" ("12 - ALFA"), or the whole entry for the lists that hold a name
// alone (brands: "COCA-COLA" is one name).
enum class EntradaLista { CodigoAntesDoTraco, EntradaInteira };

// What a focus move does at the end of the tab order: stay at that end
// (the next of the last is the highest of the others), or go round to the
// other end (the custom-group screens).
enum class NasPontas { Para, DaAVolta };

// Enter or Down: the next focusable control by tab index; Esc: the
// previous one. The key is then swallowed; any other key is left alone.
void MudarFocoComponente(ui::Form& form, int& KeyCode, int Shift, NasPontas pontas = NasPontas::Para);
// The smallest tab index above the active control's; past the last, the
// highest of all (or, going round, the lowest); nothing without an active
// control.
void FocarProximoComponente(ui::Form& form, NasPontas pontas = NasPontas::Para);
// The mirror: the largest tab index below; before the first, the lowest of
// all (or, going round, the highest).
void FocarComponenteAnterior(ui::Form& form, NasPontas pontas = NasPontas::Para);
// Enter (the control's key press) or Esc (its key down) moves the focus to
// another control; the key is swallowed. One chain step per key and control.
void PassaFoco(ui::Control& de, int tecla, ui::Control& para);
// Visible, enabled and a tab stop.
bool ComponentePodeReceberFoco(const ui::Control& controle);

// The first item with exactly this text; 0 when none (as for the first item).
int32_t ObterIndiceComboUC(const ui::ComboBox& combo, std::string_view texto);
// The first item whose item data is the text read as a number; 0 when none.
// A text that is no number is reported and gives 0.
int32_t ObterIndiceComboPorItemDataUC(const ui::ComboBox& combo, std::string_view texto);
// The last item with exactly this text / carrying this item data; 0 when
// none does (the whole list is walked).
int32_t ObterIndiceItemCombo(const ui::ComboBox& combo, std::string_view texto);
int32_t ObterIndiceItemDataCombo(const ui::ComboBox& combo, int32_t codigo);
// The first item whose item data is the value, or the default index.
void SelecionarComboPorItemData(ui::ComboBox& combo, int32_t valor, int16_t indicePadrao);
void SelecionarComboPorItemDataUC(ui::ComboBox& combo, int32_t valor, int16_t indicePadrao);
// The first item equal in capitals: selected, and its text shown as stored;
// the combo stays as it was when none matches.
void SelecionarComboPorTexto(ui::ComboBox& combo, std::string_view texto);
// The suite's combo: the same, the item's text written back only by the
// report screens.
void SelecionarComboPorTextoUC(ui::ComboBox& combo, std::string_view texto,
                               Biblioteca biblioteca = Biblioteca::Cadastros);

// A window of fixed size without minimise and maximise buttons, centred on
// the screen (borda: 1 fixed single, 3 fixed dialog).
void JanelaFixaCentrada(ui::Form& form, int borda);

// The six criteria of the search bar, "contém" shown.
void PreencheCriteriosTelaPesquisa(ui::Form& form, std::string_view nomeCombo);

// Yellow, caret at the start, the whole text selected.
void RealcarTextBox(ui::TextBox& campo);
// The same in the light blue of the newer screens.
void RealcarCampo(ui::TextBox& campo);

// The filter screens' focus colours: a box taking the focus gets a yellow
// background and its text selected, a date box a light yellow one
// (255,255,192) and its first five characters (day and month) selected;
// leaving it gives it the system's highlight-text colour. Controls of other
// kinds are left alone.
void RealcarFoco(ui::Control& controle);
void RestaurarCorFoco(ui::Control& controle);
// A date box left with only day and month typed ("12/03/    ") gets the
// current year; anything else stays as typed.
void CompletarAnoData(ui::DateBox& data);
// A date box holding something typed that is no date ("31/02/2027", or a
// date left half typed): the alert "<campo> não é uma data válida!" and
// True, for the caller to keep the focus there and go no further. An empty
// box or a date: False, and nothing shown.
bool RecusaDataInvalida(const ui::MaskEdBox& caixa, std::string_view campo);
// A period's boxes before a report or a search: the first that holds
// something typed that is no date is refused as RecusaDataInvalida does,
// and with exigida an empty one too ("Data Inicial vazia!"); the focus goes
// back to it and True comes back, for the caller to stop.
struct DataNomeada {
    ui::DateBox* caixa;
    const char* nome;
};
bool RecusaPeriodo(std::initializer_list<DataNomeada> datas, bool exigida);

// The search grid's look; leaves redraw off for the caller to fill it.
void PropriedadesGridPesquisa(ui::Grid& grade);
// A header click: sorts by that column, ascending first, then alternating,
// with the arrow pictures 17 and 18 in its header.
void OrdenaColunaPesquisa(int32_t coluna, ui::Grid& grade);
// The code column of the selected row; with varias, every marked row (its
// mark column holding the marked icon, or the text "S") as ('12','15').
std::string MarcaCelulasGridPesquisa(const ui::Grid& grade, int32_t colunaCodigo, bool varias = false,
                                     int32_t colunaMarca = 0, int32_t iconeMarcado = 0);

// The icon index of the grid cells for a key of the image list (its
// position from 1, minus one); an unknown key raises 35601.
int32_t ObterIndiceIcone(std::string_view chave, const ui::ImageList& imagens);
// Column 1 of the row holds "CHECK" or "UNCHECK": flips it; a row marked
// now shows columns 2 to 5 in black in a copy of the grid's font, a row
// unmarked goes back to the grid's font and the window-text colour.
void AlternarSelecionar(int32_t linha, ui::Grid& grade, const ui::ImageList& imagens);
// Flips the "CHECK"/"UNCHECK" icon of one cell.
void MarcaCheckBoxGrid(ui::Grid& grade, int32_t linha, const ui::ImageList& imagens, int32_t coluna);
// The grid's edit request: an icon column is never edited as text (Cancel);
// a click on a data row in the column keyed "Complete" flips the icon of
// (row, iconColumn). Other columns edit as usual.
void EditaMarcacaoCheckBoxnaGrid(ui::Grid& grade, int32_t coluna, bool& Cancel, int32_t linha, int32_t colunaIcone,
                                 const ui::ImageList& imagens);

// The code filter of a listing screen, as a condition on the column: its
// list box holds the chosen entries ("12 - ALFA"; the code is the text
// before the first "-", or the whole entry), and the option buttons
// " Inicial e Final", "Por Seleção" and "Omitir" (standard ones; the
// suite's too outside the registration screens) say how they count: from
// the first code to the last, one of the codes, none of them (a row with no
// value in the column is in no omitted entry and stays); with none of the
// three on ("Geral"), and for an empty list, an empty condition (no
// restriction). A control not on the form is reported and gives no
// condition (nullptr), so nothing is listed.
std::shared_ptr<cCondicao> BuscaListagens(std::string_view lista, std::string_view intervalo,
                                          std::string_view selecao, std::string_view omitir, const ui::Form& form,
                                          std::string_view coluna, Biblioteca biblioteca = Biblioteca::Cadastros,
                                          EntradaLista entradas = EntradaLista::CodigoAntesDoTraco);

// The same condition from the values themselves, for a list whose entries
// keep the value each stands for beside the text shown: the range (first to
// last value), one of them, none of them (omitir alone; a Null column
// stays), or, with no option on, and for no values, an empty condition.
// Errors go to the caller.
std::shared_ptr<cCondicao> CondicaoListagem(const std::vector<std::string>& valores, bool intervalo, bool selecao,
                                            bool omitir, std::string_view coluna);

} // namespace mdl_migrado

/*
 * Edits the shares of a commission in a grid and stores them as one collection. Finding a group
 * loads its lines; a participant and a share are then checked and appended as a row with key 0.
 * Saving turns each row into a domain object under the group in the box, passes them to the
 * controller and copies the resulting keys back into the rows. The hidden key column therefore
 * decides whether a row is already stored, both on saving and on deleting. The opener sets the
 * differentiated commission and its general percentage before the first activation.
 */
#include <screens/registration/comissoes/cadastro_comissao_definicao.h>

#include <controllers/comissoes/cCtrlCadastroComissao.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/comissao/cDPComissaoDefinicao.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/CamposDescontoProgressivo.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <vector>

namespace {

// Five decimals are shown although a calculated share keeps four, so 33.3333 appears with a
// trailing 0.
constexpr const char* kFormatoParticipacao = "##,###,##0.00000";

// A number box that holds a number other than 0.
bool NumeroNaoZero(const ui::TextBox& caixa) {
    // The comparison runs only after a successful read, so text that is no number gives false
    // without valor being looked at.
    rt::Currency valor;
    return desconto_progressivo::LeNumero(caixa.Text(), valor) && valor != rt::Currency();
}

// Only trims and converts. It makes no test of its own, so an empty box or cell reaches CLng as an
// empty string.
int32_t Inteiro(const std::string& texto) { return rt::CLng(rt::Variant(rt::Trim(texto))); }

}  // namespace

// Lays out the controls, then the grid, then ties the keys and buttons to the methods below. No
// data is read here; that waits for PrimeiraAtivacao, when the opener has had the chance to set
// the public fields.
cadastro_comissao_definicao::cadastro_comissao_definicao()
    : cTelaComissao("cadastro_comissao_definicao", "Cadastro de definição das comissões", Painel::ComPesquisa, 9000,
                    4800) {
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
    lblGrupoParticipante.SetCaption("Grupo de participante");
    lblGrupoParticipante.Move(120, 120, 4000, 255);
    utxtIdGrupoParticipante.Move(120, 360, 1200, 315);
    utxtIdGrupoParticipante.SetAlignment(ui::Alignment::Right);
    utxtNomeGrupoParticipante.Move(1440, 360, 6600, 315);
    utxtNomeGrupoParticipante.SetEnabled(false);
    ubtAdicionarGrupoParticipante.SetCaption("+");
    ubtAdicionarGrupoParticipante.SetToolTipText("Cadastro Grupo de Participantes");
    ubtAdicionarGrupoParticipante.Move(8160, 345, 360, 345);
    lblParticipante.SetCaption("Participante");
    lblParticipante.Move(120, 780, 4000, 255);
    utxtIdParticipante.Move(120, 1020, 1200, 315);
    utxtIdParticipante.SetAlignment(ui::Alignment::Right);
    utxtNomeParticipante.Move(1440, 1020, 6600, 315);
    utxtNomeParticipante.SetEnabled(false);
    lblPercentualComissaoGeral.SetCaption("Comissão geral");
    lblPercentualComissaoGeral.Move(120, 1440, 2400, 255);
    utxtPercentualComissaoGeral.Move(120, 1680, 2400, 315);
    lblPercentualParticipante.SetCaption("Percentual do Participante");
    lblPercentualParticipante.Move(2640, 1440, 2400, 255);
    utxtPercentualParticipante.Move(2640, 1680, 2400, 315);
    lblPercentualParticipacao.SetCaption("Percentual de Participação");
    lblPercentualParticipacao.Move(5160, 1440, 2400, 255);
    utxtPercentualParticipacao.Move(5160, 1680, 2400, 315);
    ubtAdicionarDefinicao.SetCaption("+");
    ubtAdicionarDefinicao.SetToolTipText("Adição de Definição");
    ubtAdicionarDefinicao.Move(7680, 1665, 360, 345);
    Maiusculas({&utxtIdGrupoParticipante, &utxtNomeGrupoParticipante, &utxtIdParticipante, &utxtNomeParticipante});
    Numericas({&utxtPercentualComissaoGeral, &utxtPercentualParticipante, &utxtPercentualParticipacao});

    uGradeDefinicao.Move(120, 2160, 8760, 2520);
    // The columns must be added in the order of the Coluna enum, because rows are written and read
    // by those positions: Sel is 0, ID 1, up to IdDefinicao at 4. A column inserted here without
    // changing the enum would make a save read the wrong cells.
    uGradeDefinicao.AddColumn("Sel", "Sel.", 500, ui::Alignment::Center, ui::ColumnKind::Check);
    uGradeDefinicao.AddColumn("ID", "ID", 1500, ui::Alignment::Right);
    uGradeDefinicao.AddColumn("Participante", "Participante", 2500);
    uGradeDefinicao.AddColumn("Participacao", "% Participação", 3000, ui::Alignment::Right);
    uGradeDefinicao.SetColumnFormat(kPercentual, kFormatoParticipacao);
    uGradeDefinicao.AddColumn("IdDefinicao", "Id Definicao", 1500);
    // Hidden from the user but needed by the code: it holds the stored key of the line, or 0 for a
    // line added on the screen.
    uGradeDefinicao.SetColumnVisible(kIdDefinicao, false);
    uGradeDefinicao.SetEditable(true);
    uGradeDefinicao.SetAllowColumnResize(true);
    uGradeDefinicao.SetBuiltInHeaderSort(true);

    ubtAdicionarGrupoParticipante.Click = [this] {
        ProtegeChamada(Origem("ubtAdicionarGrupoParticipante_Click"), [&] { AdicionarGrupoParticitante(); });
    };
    ubtAdicionarDefinicao.Click = [this] {
        ProtegeChamada(Origem("ubtAdicionarDefinicao_Click"), [&] { AdicionarDadosDaTelaNaGrade(); });
    };
    // Only Enter starts the lookup; other keys pass through unchanged. Setting KeyAscii to 0
    // consumes the Enter.
    utxtIdGrupoParticipante.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("utxtIdGrupoParticipante_KeyPress"), [&] {
            if (KeyAscii != ui::vbKeyReturn) return;
            KeyAscii = 0;
            grupo_.Procura();
        });
    };
    utxtIdParticipante.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("utxtIdParticipante_KeyPress"), [&] {
            if (KeyAscii != ui::vbKeyReturn) return;
            KeyAscii = 0;
            participante_.Procura();
        });
    };
    // Enter here only works out the share and puts it in its box. The row is added separately,
    // with the "+" button.
    utxtPercentualParticipante.KeyPress = [this](int& KeyAscii) {
        ProtegeChamada(Origem("utxtPercentualParticipante_KeyPress"), [&] {
            if (KeyAscii != ui::vbKeyReturn) return;
            KeyAscii = 0;
            CalcularPercentualParticipacao();
        });
    };
    // The Delete key is consumed before the row is handled, which leaves the removal to
    // ExcluirLinha: it may have to delete a stored line first and can decide to keep the row.
    uGradeDefinicao.KeyDown = [this](int& KeyCode, int) {
        ProtegeChamada(Origem("uGradeDefinicao_KeyDown"), [&] {
            if (KeyCode != ui::vbKeyDelete) return;
            KeyCode = 0;
            ExcluirLinha(uGradeDefinicao.SelectedRow());
        });
    };
}

void cadastro_comissao_definicao::PrimeiraAtivacao() {
    utxtIdGrupoParticipante.SetText("0");
    utxtNomeGrupoParticipante.SetText("");
    // Without a differentiated commission the screen opens with an empty group, and the user picks
    // one.
    if (lngIdComissaoDiferenciada <= 0) return;
    auto linhas = Ctrl().ObterDefinicaoPelaComissaoDiferenciada(lngIdComissaoDiferenciada);
    if (linhas && linhas->Count() > 0) PreencherTela(linhas);
    // Outside the condition above, so the general percentage appears even when the commission has
    // no lines yet.
    utxtPercentualComissaoGeral.SetText(
        desconto_progressivo::Formata(curPercComissaoGeral.ToDouble(), kFormatoParticipacao));
}

// Clears the screen only: stored lines stay, and so does lngIdComissaoDiferenciada, so a later
// save still belongs to the same commission.
void cadastro_comissao_definicao::LimparTela() {
    ProtegeChamada(Origem("LimparTela"), [&] {
        utxtIdGrupoParticipante.SetText("0");
        for (ui::TextBox* t : {&utxtNomeGrupoParticipante, &utxtIdParticipante, &utxtNomeParticipante}) t->SetText("");
        for (ui::TextBox* t : {&utxtPercentualComissaoGeral, &utxtPercentualParticipante, &utxtPercentualParticipacao})
            t->SetText("0");
        uGradeDefinicao.RemoveAllRows();
    });
}

void cadastro_comissao_definicao::Pesquisar() {
    ProtegeChamada(Origem("Pesquisar"), [&] {
        // The search goes out with group 0, not with the code in the box. The group shown
        // afterwards comes from the lines returned, and an empty answer leaves the screen as it
        // was.
        int32_t grupo = 0;
        auto linhas = Ctrl().PesquisarCadastroComissaoDefinicao(grupo);
        if (linhas && linhas->Count() > 0) PreencherTela(linhas);
    });
}

void cadastro_comissao_definicao::PreencherTela(const std::shared_ptr<rt::Collection>& colecao) {
    ProtegeChamada(Origem("PreencherTela"), [&] {
        if (!colecao || colecao->Count() == 0) return;
        // The collection counts from 1. The group is taken from the first line alone, so the lines
        // passed in must all belong to one group.
        auto primeira = colecao->ItemAs<cDPComissaoDefinicao>(rt::Variant(int32_t{1}));
        utxtIdGrupoParticipante.SetText(std::to_string(primeira->DPGrupoParticipante()->Identificador));
        utxtNomeGrupoParticipante.SetText(primeira->DPGrupoParticipante()->NomeGrupoParticipante);
        PreencherGradeDefinicao(colecao);
    });
}

bool cadastro_comissao_definicao::ConsultarGrupoParticipante(int32_t lngId) {
    return ProtegeChamada(Origem("ConsultarGrupoParticipante"), false, [&] {
        auto escolhido = Ctrl().ConsultarGrupoParticipante(lngId);
        // A missing answer or a blank code counts as not found, and the boxes and the grid keep
        // what they had.
        if (!escolhido || rt::Trim(escolhido->Codigo).empty()) return false;
        utxtIdGrupoParticipante.SetText(escolhido->Codigo);
        utxtNomeGrupoParticipante.SetText(escolhido->Descricao);
        // The lines are read for the code handed back, not for lngId, so the grid matches the
        // group in the box even if the two differ.
        int32_t grupo = Inteiro(escolhido->Codigo);
        auto linhas = Ctrl().PesquisarCadastroComissaoDefinicao(grupo);
        // The grid never keeps the lines of the group shown before.
        if (linhas && linhas->Count() > 0)
            PreencherTela(linhas);
        else
            uGradeDefinicao.RemoveAllRows();
        // A group without lines is still a group found; only the grid is left empty.
        return true;
    });
}

// Stops at the first failure, so the user sees one message at a time: participant, then share,
// then group. It tests only the numbers in the boxes; whether the codes exist is settled by the
// Confirmado calls in AdicionarDadosDaTelaNaGrade.
bool cadastro_comissao_definicao::ValidarDefinicao() {
    return ProtegeChamada(Origem("ValidarDefinicao"), false, [&] {
        auto recusa = [](const char* texto) {
            cErros().Alerta(texto, 48);
            return false;
        };
        if (!NumeroNaoZero(utxtIdParticipante)) return recusa("Participante inválido!");
        if (!NumeroNaoZero(utxtPercentualParticipacao)) return recusa("Percentual de participação inválido!");
        if (!NumeroNaoZero(utxtIdGrupoParticipante)) return recusa("Grupo de participante inválido!");
        return true;
    });
}

void cadastro_comissao_definicao::AdicionarDadosDaTelaNaGrade() {
    ProtegeChamada(Origem("AdicionarDadosDaTelaNaGrade"), [&] {
        // The plain number checks come first, so no lookup starts for a form that is incomplete.
        // Because the conditions short-circuit, the participant is not looked up when the group
        // fails.
        if (!ValidarDefinicao() || !grupo_.Confirmado() || !participante_.Confirmado()) return;
        uGradeDefinicao.SetRedraw(false);
        // Passing the code through Inteiro drops blanks and leading zeros, so " 007" becomes "7".
        // The last value, 0, marks the row as not stored yet.
        uGradeDefinicao.AddRow({"", std::to_string(Inteiro(utxtIdParticipante.Text())), utxtNomeParticipante.Text(),
                                utxtPercentualParticipacao.Text(), "0"});
        uGradeDefinicao.SetRedraw(true);
        uGradeDefinicao.Refresh();
        // Only the participant and the share are reset; the group and the two percentages stay for
        // the next participant.
        utxtIdParticipante.SetText("");
        utxtNomeParticipante.SetText("");
        utxtPercentualParticipacao.SetText("0");
    });
}

void cadastro_comissao_definicao::PreencherGradeDefinicao(const std::shared_ptr<rt::Collection>& colColecao) {
    ProtegeChamada(Origem("PreencherGradeDefinicao"), [&] {
        // An empty collection leaves the present rows alone, so a caller that wants an empty grid
        // has to clear it, as ConsultarGrupoParticipante does.
        if (!colColecao || colColecao->Count() == 0) return;
        // Drawing is off while the rows are replaced, so it must be turned on again after the
        // loop.
        uGradeDefinicao.SetRedraw(false);
        uGradeDefinicao.RemoveAllRows();
        for (int32_t i = 1; i <= colColecao->Count(); ++i) {
            auto d = colColecao->ItemAs<cDPComissaoDefinicao>(rt::Variant(i));
            uGradeDefinicao.AddRow({"", std::to_string(d->DPParticipante()->Identificador),
                                    d->DPParticipante()->NomeParticipante,
                                    rt::CStr(rt::Variant(d->PercentualParticipacao)), std::to_string(d->Identificador)});
        }
        uGradeDefinicao.SetRedraw(true);
        uGradeDefinicao.Refresh();
    });
}

// Reads the rows from top to bottom, so item i of the collection always matches data row i.
// SalvarCadastro depends on that order. An empty grid gives an empty collection, not a null one.
std::shared_ptr<rt::Collection> cadastro_comissao_definicao::PreencherColecaoComDadosDaGrade() {
    return ProtegeChamada(Origem("PreencherColecaoComDadosDaGrade"), std::shared_ptr<rt::Collection>(), [&] {
        auto colecao = std::make_shared<rt::Collection>();
        const int base = uGradeDefinicao.RowBase();
        for (int i = 1; i <= uGradeDefinicao.DataRowCount(); ++i) {
            // Data rows need not start at 0: with a base of 1 and three rows, i from 1 to 3 gives
            // rows 1, 2 and 3; with a base of 0 it gives 0, 1 and 2.
            const int linha = base + i - 1;
            auto d = std::make_shared<cDPComissaoDefinicao>();
            // The group comes from the box, not from the row, so every line is saved under the
            // group shown at that moment.
            d->DPGrupoParticipante()->Identificador = Inteiro(utxtIdGrupoParticipante.Text());
            d->DPGrupoParticipante()->NomeGrupoParticipante = utxtNomeGrupoParticipante.Text();
            d->DPParticipante()->Identificador = Inteiro(uGradeDefinicao.CellText(linha, kId));
            d->DPParticipante()->NomeParticipante = uGradeDefinicao.CellText(linha, kParticipante);
            // The grid is editable, so the share is taken from the cell's text as it stands now,
            // not from the value first loaded.
            d->PercentualParticipacao = rt::CCur(rt::Variant(rt::Trim(uGradeDefinicao.CellText(linha, kPercentual))));
            d->Identificador = Inteiro(uGradeDefinicao.CellText(linha, kIdDefinicao));
            d->IdComissaoDiferenciada = lngIdComissaoDiferenciada;
            colecao->Add(rt::Variant(rt::ObjectPtr(d)), rt::Variant(std::to_string(i)));
        }
        return colecao;
    });
}

void cadastro_comissao_definicao::SalvarCadastro() {
    ProtegeChamada(Origem("SalvarCadastro"), [&] {
        // The group must be confirmed before the rows are read, since its code and name are copied
        // into each line.
        if (!grupo_.Confirmado()) return;
        auto colecao = PreencherColecaoComDadosDaGrade();
        if (!colecao) return;
        auto r = Ctrl().SalvarCadastroComissaoDefinicao(colecao);
        // After a failed save the rows keep their old keys, so new lines remain at 0 and can be
        // sent again.
        if (!r || !r->Resultado) return;
        // The lines now stored show their keys, as a reading of them would.
        const int base = uGradeDefinicao.RowBase();
        // The keys are read from the same objects that were sent, and item i goes back to row base
        // + i - 1, the row it came from. Both counts bound the loop, so no missing row or item is
        // touched.
        for (int32_t i = 1; i <= colecao->Count() && i <= uGradeDefinicao.DataRowCount(); ++i) {
            auto d = colecao->ItemAs<cDPComissaoDefinicao>(rt::Variant(i));
            uGradeDefinicao.SetCellText(base + i - 1, kIdDefinicao, std::to_string(d->Identificador));
        }
    });
}

void cadastro_comissao_definicao::AdicionarGrupoParticitante() {
    ProtegeChamada(Origem("AdicionarGrupoParticitante"), [&] {
        // Returns once the group screen has closed. A null result or a key of 0 is passed on as an
        // empty code.
        auto grupo = cDisplayCadastros().CadastroComissaoGrupoParticipante();
        // Through the group's own lookup, as a group typed: the grid then
        // lists that group's lines, never the ones of the group shown before.
        grupo_.Devolvido(grupo && grupo->Identificador > 0 ? std::to_string(grupo->Identificador) : std::string());
    });
}

void cadastro_comissao_definicao::ExcluirLinha(int linha) {
    ProtegeChamada(Origem("ExcluirLinha"), [&] {
        // The selection may be no data row at all; then nothing happens.
        if (!uGradeDefinicao.IsDataRow(linha)) return;
        int32_t chave = Inteiro(uGradeDefinicao.CellText(linha, kIdDefinicao));
        // A line with key 0 exists only in the grid and is simply removed. A line with key 57,
        // say, is first deleted through the controller, and its row goes only if that succeeds, so
        // the grid does not hide a line that is still stored.
        if (chave > 0) {
            auto r = Ctrl().ExcluirParticipanteDaDefinicao(chave);
            if (!r || !r->Resultado) return;
        }
        uGradeDefinicao.RemoveRow(linha);
    });
}

bool cadastro_comissao_definicao::ValidarCalculoPercentualParticipacao() {
    return ProtegeChamada(Origem("ValidarCalculoPercentualParticipacao"), false, [&] {
        rt::Currency valor;
        // A general commission of 0 cannot be divided by: refused as a text
        // that is no number is.
        if (!NumeroNaoZero(utxtPercentualComissaoGeral)) {
            cErros().Alerta("Percentual da comissão geral inválido!", 48);
            return false;
        }
        // Unlike the general commission, 0 is accepted here: it gives a share of 0, which
        // ValidarDefinicao then refuses when the row is added. The value read is not used; only
        // whether the text is a number counts.
        if (!desconto_progressivo::LeNumero(utxtPercentualParticipante.Text(), valor)) {
            cErros().Alerta("Percentual da comissão do participante inválido!", 48);
            return false;
        }
        return true;
    });
}

// The share is kept as the commission amounts are: four decimals, half to
// even, so what the box shows is what a save stores.
void cadastro_comissao_definicao::CalcularPercentualParticipacao() {
    ProtegeChamada(Origem("CalcularPercentualParticipacao"), [&] {
        if (!ValidarCalculoPercentualParticipacao()) return;
        const double geral = desconto_progressivo::ComoDouble(utxtPercentualComissaoGeral.Text());
        const double participante = desconto_progressivo::ComoDouble(utxtPercentualParticipante.Text());
        // A participant's 0.5 out of a general 2 gives 25; 1 out of 3 gives 33.3333, the rest
        // being cut by the rounding to four decimals. The division relies on the check above
        // having refused a general commission of 0.
        const rt::Currency participacao = rt::Currency::FromDouble(participante / geral * 100.0);
        utxtPercentualParticipacao.SetText(desconto_progressivo::Formata(participacao.ToDouble(), kFormatoParticipacao));
    });
}

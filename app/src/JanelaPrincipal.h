#pragma once
// The host's own part once the connection data is known: the shared
// properties every screen reads, the registration display asked of the
// creators, and the main window that lists the display's screens.
//
//     host::PreparaSessao(config);                 // keys 0, 8, 1, 3, 4, 7, 9, then 5
//     auto display = host::CrieDisplayCadastros(); // "Pravik.cCrdDisplayTelas"
//     auto janela = host::AbreJanelaPrincipal(display);
//     ... event loop ...
//     display->FechaTelas();

#include <ui/Controls.h>
#include <ui/Form.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ConfiguracaoConexao.h"

class cIDisplayCadastros;
class cIDisplayMovimento;
class cIDisplayRelatorios;

namespace host {

// Fills the shared properties before any persistence manager exists: the
// connection data ("0"), the one nesting counter ("8"), company ("1"),
// replication switch ("3"), key prefix ("4"), user ("7") and the store's
// registration-replication switch ("9"); then the company ("5"), read
// through its mapper. "2" is the core's own and "6" is left unset. False,
// with the reason in erro, when the session cannot open: the settings name
// a company or a system user (usuario_sistema) the store database does not
// have (then *recusada is true: the host exits with status 4), or the
// mappers that read them cannot be made.
bool PreparaSessao(const ConfiguracaoConexao& config, std::string& erro, bool* recusada = nullptr);

// The registration display, through the display creator; nothing (after
// the creator's report) when it cannot be made.
std::shared_ptr<cIDisplayCadastros> CrieDisplayCadastros();

// The movement display, through the display creator; nothing (after the
// creator's report) when it cannot be made.
std::shared_ptr<cIDisplayMovimento> CrieDisplayMovimentos();

// The notice of an inventory month left open in the company, from the
// main-screen controller (Mirtox, by ProgID); empty when none is open or
// the controller cannot be reached (after its report).
std::string MensagemInventarioAberto(int32_t empresa);

// The report display, through the report creator; nothing (after the
// creator's report) when it cannot be made.
std::shared_ptr<cIDisplayRelatorios> CrieDisplayRelatorios();

// The main window: one button per display member this build opens, each
// with fixed arguments (the registration display's, then the movement
// display's), the report centre, and Sair. Closing it closes every screen
// of the registration, movement and report libraries. Opening it shows
// the open-inventory notice of the logged-in company, when there is one.
class frm_principal : public ui::Form {
public:
    explicit frm_principal(std::shared_ptr<cIDisplayCadastros> display);

    struct Membro {
        const char* legenda;
        void (*abre)(cIDisplayCadastros&);
    };
    // The members listed, in the order of the buttons.
    static const std::vector<Membro>& Membros();
    struct MembroMovimento {
        const char* legenda;
        void (*abre)(cIDisplayMovimento&);
    };
    static const std::vector<MembroMovimento>& MembrosMovimento();
    struct MembroRelatorio {
        const char* legenda;
        void (*abre)(cIDisplayRelatorios&);
    };
    // The report screens opened from here rather than from the report centre.
    static const std::vector<MembroRelatorio>& MembrosRelatorio();

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblLoja{this, "lblLoja"};
    // Narrows the entries to those whose caption holds the typed text,
    // accents and case ignored; Enter opens the first one left.
    ui::Label lblFiltro{this, "lblFiltro"};
    ui::TextBox txtFiltro{this, "txtFiltro"};
    ui::Frame fraCadastros{this, "fraCadastros"};
    std::vector<std::unique_ptr<ui::CommandButton>> botoes;
    ui::Frame fraMovimentos{this, "fraMovimentos"};
    std::vector<std::unique_ptr<ui::CommandButton>> botoesMovimento;
    // The report centre; the report screens open from it.
    ui::Frame fraRelatorios{this, "fraRelatorios"};
    ui::CommandButton cmdCentralRelatorios{this, "cmdCentralRelatorios", fraRelatorios};
    std::vector<std::unique_ptr<ui::CommandButton>> botoesRelatorio;
    ui::CommandButton cmdSair{this, "cmdSair"};

    // The button that opens the member with this caption (nullptr when none).
    ui::CommandButton* Botao(const std::string& legenda) const;
    // Every entry's button, section by section, in the order shown.
    std::vector<ui::CommandButton*> Entradas() const;

    // The text as the filter box compares it: lower case, accents taken off.
    static std::string FormaDoFiltro(std::string_view texto);

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void Filtra();

    std::shared_ptr<cIDisplayCadastros> display_;
    std::shared_ptr<cIDisplayMovimento> movimentos_;   // made once, closed at exit
    std::shared_ptr<cIDisplayRelatorios> relatorios_;  // made once, closed at exit
};

}  // namespace host

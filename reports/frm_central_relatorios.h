#pragma once
// The report centre ("Central de Relatórios"): a borderless window, centred
// and not in the taskbar, with one large button per report family. A press
// shows a new instance of the family's filter screen, modeless, and keeps
// no reference to it: each press opens another, and closing the centre
// ("X") leaves them open. The save dialog of the exports is the report
// engine's own, so the centre holds none.
//
// The family screens are found by name in a table that each fills where it
// is defined:
//
//     static const frm_central_relatorios::Familia vendas{
//         "frm_relatorios_vendas", [] { return ui::New<frm_relatorios_vendas>(); }};

#include <ui/Controls.h>
#include <ui/Form.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class frm_central_relatorios : public ui::Form {
public:
    using Criacao = std::function<std::shared_ptr<ui::Form>()>;

    // A family screen entered in the table for as long as this object lives
    // (a test's stand-in puts back the screen it hid).
    class Familia {
    public:
        Familia(std::string tela, Criacao cria);
        ~Familia();
        Familia(const Familia&) = delete;
        Familia& operator=(const Familia&) = delete;

    private:
        std::string tela_;
        Criacao anterior_;
    };

    frm_central_relatorios();

    ui::Frame ugbPainelPrincipal{this, "ugbPainelPrincipal"};
    ui::CommandButton ubFechar{this, "ubFechar", ugbPainelPrincipal};
    ui::CommandButton ubVendas{this, "ubVendas", ugbPainelPrincipal};
    ui::CommandButton ubCompras{this, "ubCompras", ugbPainelPrincipal};
    ui::CommandButton ubFinanceiro{this, "ubFinanceiro", ugbPainelPrincipal};
    ui::CommandButton ubFluxoCaixa{this, "ubFluxoCaixa", ugbPainelPrincipal};
    ui::CommandButton ubEstoque{this, "ubEstoque", ugbPainelPrincipal};
    ui::CommandButton ubMetas{this, "ubMetas", ugbPainelPrincipal};
    ui::CommandButton ubServicos{this, "ubServicos", ugbPainelPrincipal};

private:
    void Abre(const char* tela);
};

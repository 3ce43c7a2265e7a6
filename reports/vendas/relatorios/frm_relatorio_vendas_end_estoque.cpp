/*
 * Collects a period and three optional codes and passes them on as text to the bridge that prints
 * the report. The three code boxes share one cycle: Enter, or leaving the box with a code not yet
 * looked up, runs its Consultar method, which writes the found code and name back and remembers
 * the outcome. LostFocus compares the box with that memory, so that a focus change caused by Enter
 * or by a message does not start a second query. GerarRelatorio reads the boxes afresh and checks
 * the dates, while the codes go out as they stand.
 */
#include <reports/vendas/relatorios/frm_relatorio_vendas_end_estoque.h>

#include <reports/ConsultaCadastroFiltro.h>

#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdChamadoDotNet.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapEnderecoEstoque.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <screens/registration/frame/mdl_migrado.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>

namespace {

// A stock-address code typed as digits only, at most nine so that it fits:
// unlike a number typed elsewhere, a sign, a decimal comma or thousands dots
// are no address, which CLng would round or read into another code.
bool CodigoSoDeAlgarismos(const std::string& texto, int32_t& codigo) {
    if (texto.empty() || texto.size() > 9) return false;
    for (const char c : texto)
        if (c < '0' || c > '9') return false;
    // One to nine digits are left at this point, so the conversion cannot fail: "000000012" gives
    // 12, and the highest value, 999999999, is below the int32_t limit of 2147483647. The output
    // is written just on success.
    codigo = static_cast<int32_t>(std::stol(texto));
    return true;
}

// A date box's date, or none.
bool DataValida(const ui::DateBox& caixa, rt::Date& data) {
    // An empty box leaves data as it was, so a caller must test the result before using the date.
    const rt::Variant v = caixa.Value();
    if (v.IsNull()) return false;
    data = v.ToDate();
    return true;
}

} // namespace

frm_relatorio_vendas_end_estoque::frm_relatorio_vendas_end_estoque()
    : cTelaFiltroRelatorio("frm_relatorio_vendas_end_estoque") {
    SetCaption("Vendas por Endereço de Estoque");
    ui::WindowLook look;
    look.borderStyle = 0;
    look.controlBox = look.minButton = look.maxButton = false;
    look.showInTaskbar = false;
    look.startUpPosition = 2;
    SetWindow(look);
    Move(0, 0, 8400, 3600);
    lblTitulo.SetCaption("Vendas por Endereço de Estoque");
    lblTitulo.Move(120, 120, 8160, 300);
    lblDataInicial.SetCaption("Data Inicial");
    lblDataInicial.Move(120, 540, 1400, 240);
    udpDataInicial.Move(120, 780, 1400, 315);
    lblDataFinal.SetCaption("Data Final");
    lblDataFinal.Move(1640, 540, 1400, 240);
    udpDataFinal.Move(1640, 780, 1400, 315);
    struct LinhaCadastro {
        ui::Label* rotulo;
        const char* legenda;
        ui::TextBox* codigo;
        ui::TextBox* nome;
        int top;
    };
    const LinhaCadastro linhas[] = {
        {&lblCliente, "Cliente", &utxtCodigoCliente, &utxtNomeCliente, 1260},
        {&lblProduto, "Produto", &utxtCodigoProduto, &utxtDescricaoProduto, 1860},
        {&lblEnderecoEstoque, "Endereço de Estoque", &utxtCodigoEnderecoEstoque, &utxtDescricaoEnderecoEstoque, 2460},
    };
    for (const LinhaCadastro& l : linhas) {
        l.rotulo->SetCaption(l.legenda);
        l.rotulo->Move(120, l.top, 3000, 240);
        l.codigo->Move(120, l.top + 240, 1400, 315);
        l.nome->Move(1640, l.top + 240, 6640, 315);
        // A lookup fills the name, so it is locked against typing that would not match the code
        // beside it.
        l.nome->SetLocked(true);
    }
    ubGerar.SetCaption("Gerar");
    ubGerar.Move(3480, 3120, 1400, 400);
    ubRestaurarPadrao.SetCaption("Restaurar Padrão");
    ubRestaurarPadrao.Move(4980, 3120, 1700, 400);
    ubSair.SetCaption("Sair");
    ubSair.Move(6780, 3120, 1500, 400);
    ugbAguarde.Move(2400, 1200, 3480, 1200);
    lblAguarde.Move(240, 480, 3000, 300);

    ubGerar.Click = [this] { GerarRelatorio(); };
    ubRestaurarPadrao.Click = [this] { Protege("ubRestaurarPadrao_Click", [&] { LimparCampos(); }); };
    ubSair.Click = [this] { Unload(); };
    DeclaraRealce({&udpDataInicial, &udpDataFinal, &utxtCodigoCliente, &utxtCodigoProduto, &utxtCodigoEnderecoEstoque});
    // The code boxes' own leaving, after the highlight's.
    utxtCodigoCliente.LostFocus = [this] {
        // The colour comes back first, before a lookup can put up a message or another window.
        mdl_migrado::RestaurarCorFoco(utxtCodigoCliente);
        const std::string codigo = rt::Trim(utxtCodigoCliente.Text());
        // Leaving the box with a client code that is not a number just blanks the name. Enter
        // takes another path and hands whatever was typed to ConsultarCliente.
        if (codigo.empty() || !rt::IsNumeric(rt::Variant(codigo)))
            utxtNomeCliente.SetText("");
        else if (!JaConsultado(utxtCodigoCliente, clienteConsultado_))
            ConsultarCliente();
    };
    utxtCodigoProduto.LostFocus = [this] {
        mdl_migrado::RestaurarCorFoco(utxtCodigoProduto);
        // Leaving an empty box opens nothing, so the user can tab past an optional filter. The
        // external lookup for an empty code is reached through Enter.
        if (rt::Trim(utxtCodigoProduto.Text()).empty())
            utxtDescricaoProduto.SetText("");
        else if (!JaConsultado(utxtCodigoProduto, produtoConsultado_))
            ConsultarProduto();
    };
    utxtCodigoEnderecoEstoque.LostFocus = [this] {
        mdl_migrado::RestaurarCorFoco(utxtCodigoEnderecoEstoque);
        if (rt::Trim(utxtCodigoEnderecoEstoque.Text()).empty())
            utxtDescricaoEnderecoEstoque.SetText("");
        else if (!JaConsultado(utxtCodigoEnderecoEstoque, enderecoConsultado_))
            ConsultarEnderecoEstoque();
    };
    DeclaraEnter({
        {&udpDataInicial, &udpDataFinal},
        {&udpDataFinal, &utxtCodigoCliente},
        {&utxtCodigoCliente, nullptr, {},
         [this] {
             // The lookup must come before the focus moves: it records the code it wrote back, so
             // the LostFocus set off by SetFocus finds the same text and does not ask again.
             ConsultarCliente();
             utxtCodigoProduto.SetFocus();
         }},
        {&utxtCodigoProduto, nullptr, {},
         [this] {
             ConsultarProduto();
             utxtCodigoEnderecoEstoque.SetFocus();
         }},
        {&utxtCodigoEnderecoEstoque, nullptr, {}, [this] { ConsultarEnderecoEstoque(); }},
    });
}

void frm_relatorio_vendas_end_estoque::Form_Load() {
    cTelaFiltroRelatorio::Form_Load();
    Protege("Form_Load", [&] {
        EscondeAguarde();
        LimparCampos();
    });
}

void frm_relatorio_vendas_end_estoque::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == ui::vbKeyEscape) {
        // The key is consumed before the window closes, and the base handler is skipped for a form
        // that is going away.
        KeyCode = 0;
        Unload();
        return;
    }
    cTelaFiltroRelatorio::Form_KeyDown(KeyCode, Shift);
}

bool frm_relatorio_vendas_end_estoque::JaConsultado(const ui::TextBox& caixa, const std::string& consultado) {
    return rt::Trim(caixa.Text()) == consultado;
}

void frm_relatorio_vendas_end_estoque::LimparCampos() {
    udpDataInicial.SetValue(rt::Variant(rt::Today()));
    udpDataFinal.SetValue(rt::Variant(rt::Today()));
    for (ui::TextBox* t : {&utxtCodigoCliente, &utxtNomeCliente, &utxtCodigoProduto, &utxtDescricaoProduto,
                           &utxtCodigoEnderecoEstoque, &utxtDescricaoEnderecoEstoque})
        t->SetText("");
}

void frm_relatorio_vendas_end_estoque::ConsultarCliente() {
    Protege("ConsultarCliente", [&] {
        const std::string codigo = rt::Trim(utxtCodigoCliente.Text());
        // Remembered before the query, because a message shown during it can take the focus and
        // fire LostFocus while the typed code is still in the box.
        clienteConsultado_ = codigo;
        std::string achado, nome;
        if (!ConsultaClienteFiltro(codigo, achado, nome)) cErros().Alerta("Cliente não encontrado!");
        // From here the memory must match the text about to be written back. If "007" was typed
        // and the lookup returned "7", keeping "007" would make the next LostFocus query again.
        clienteConsultado_ = achado;
        utxtCodigoCliente.SetText(achado);
        utxtNomeCliente.SetText(nome);
    });
}

void frm_relatorio_vendas_end_estoque::ConsultarProduto() {
    Protege("ConsultarProduto", [&] {
        const std::string codigo = rt::Trim(utxtCodigoProduto.Text());
        produtoConsultado_ = codigo;
        std::string achado, descricao;
        if (codigo.empty()) {
            ConsultaCadastroExterna(eConsultaCadastroNet::produto, achado, descricao);
        } else {
            auto dto = std::make_shared<dtoTelasConsulta>();
            // The same object carries the request and the answer: the code goes in here, and the
            // products found are read from its collection after the call. The collection counts
            // from 1, and the first product is the one used.
            dto->Codigo = codigo;
            auto mapa = cCrdCadastros().CrieMapProduto();
            if (mapa) mapa->ObtemDadosProduto(dto);
            auto produtos = dto->colecao();
            if (produtos->Count() > 0) {
                auto p = produtos->ItemAs<cDPProduto>(rt::Variant(1));
                achado = p->Codigo;
                descricao = p->Descricao;
            } else {
                cErros().Alerta("Produto não encontrado!");
            }
        }
        produtoConsultado_ = achado;
        utxtCodigoProduto.SetText(achado);
        utxtDescricaoProduto.SetText(descricao);
    });
}

void frm_relatorio_vendas_end_estoque::ConsultarEnderecoEstoque() {
    Protege("ConsultarEnderecoEstoque", [&] {
        const std::string codigo = rt::Trim(utxtCodigoEnderecoEstoque.Text());
        enderecoConsultado_ = codigo;
        std::string achado, descricao;
        if (codigo.empty()) {
            ConsultaCadastroExterna(eConsultaCadastroNet::EnderecoEstoque, achado, descricao);
        } else {
            int32_t numero = 0;
            std::shared_ptr<cDPEnderecoEstoque> endereco;
            if (CodigoSoDeAlgarismos(codigo, numero)) {
                auto mapa = cCrdCadastros().CrieMapEnderecoEstoque();
                if (mapa) endereco = mapa->ObterRegistro(numero);
            }
            // Text that is not a plain number skips the query and arrives here with no record, so
            // it ends in the same message as an unknown code. A record whose code is zero or
            // negative counts as not found too.
            if (endereco && endereco->Codigo > 0) {
                // The code is rewritten from the record, so "0012" comes back as "12".
                achado = rt::CStr(rt::Variant(endereco->Codigo));
                descricao = endereco->Descricao;
            } else {
                cErros().Alerta("Endereço de Estoque não encontrado!");
            }
        }
        enderecoConsultado_ = achado;
        utxtCodigoEnderecoEstoque.SetText(achado);
        utxtDescricaoEnderecoEstoque.SetText(descricao);
    });
}

void frm_relatorio_vendas_end_estoque::GerarRelatorio() {
    Protege("GerarRelatorio", [&] {
        rt::Date inicial, final_;
        // The order matters: the dates are compared after both boxes proved to hold one. Equal
        // dates pass, which gives a period of one day.
        if (!DataValida(udpDataInicial, inicial) || !DataValida(udpDataFinal, final_) || inicial > final_) {
            cErros().Alerta("Datas inválidas!");
            return;
        }
        auto ponte = cCrdChamadoDotNet().CrieChamadorPontoNet();
        if (!ponte) rt::Raise(rt::errnum::ObjectNotSet);
        // The dates travel as the text shown in the boxes, not as the values compared above. An
        // empty code is passed on as an empty string.
        std::string dataInicial = udpDataInicial.Text();
        std::string dataFinal = udpDataFinal.Text();
        std::string cliente = rt::Trim(utxtCodigoCliente.Text());
        std::string produto = rt::Trim(utxtCodigoProduto.Text());
        std::string endereco = rt::Trim(utxtCodigoEnderecoEstoque.Text());
        ponte->ImprimirVendasPorEnderecoEstoque(dataInicial, dataFinal, cliente, produto, endereco);
    });
}

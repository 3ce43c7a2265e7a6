#include <reports/cRelatorios.h>

#include <reports/cLayoutRelatorio.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/email/dtoDadosEnvioEmail.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIDisplayMovimento.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <report/Report.h>
#include <report/TextLines.h>
#include <report/Viewer.h>
#include <reportexport/Export.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Controls.h>
#include <ui/Form.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

const char* const kCRLF = "\r\n";

// A control of the layout by name in any of its sections; raises 9 when no
// section has it, which stops the header there.
template <class T>
T& Controle(rpt::Report& layout, std::string_view nome) {
    for (const auto& secao : layout.AllSections())
        for (const auto& c : secao->AllControls())
            if (rt::EqualsText(c->Name, nome))
                if (auto* t = dynamic_cast<T*>(c.get())) return *t;
    rt::Raise(rt::errnum::SubscriptOutOfRange, "", std::string(nome));
}

void Acrescenta(rpt::Report& layout, const char* campo, const std::string& texto) {
    rt::Variant& v = layout.Fields[campo].Value;
    v = rt::Variant((v.IsEmpty() || v.IsNull() ? std::string() : rt::CStr(v)) + texto);
}

// The lines a field's text prints in the layout: wrapped in each box bound
// to it that prints (the most of them), else as its line breaks end them.
int LinhasImpressas(const rpt::Report& layout, const char* campo, const std::string& texto) {
    int linhas = -1;
    for (const auto& secao : layout.AllSections())
        for (const auto& c : secao->AllControls()) {
            const auto* caixa = dynamic_cast<const rpt::TextBox*>(c.get());
            if (!caixa || !caixa->Visible || caixa->Top >= secao->Height || !rt::EqualsText(caixa->DataField, campo))
                continue;
            linhas = std::max(linhas, rpt::PrintedLines(*caixa, texto));
        }
    return linhas < 0 ? rpt::BrokenLines(texto) : linhas;
}

// One row of the summary: the captions and values of two entries side by
// side. Before another row follows, each of its four texts is made as tall
// as the tallest, so that the next row's captions stand level with their
// own values whatever wraps above them.
struct LinhaDeFiltros {
    static constexpr const char* campos[4] = {"Filtro", "FiltroNome", "Filtro1", "FiltroNome1"};
    std::string textos[4];
    bool vazia = true;

    void Escreve(rpt::Report& layout, bool outraSegue) {
        if (vazia) return;
        if (outraSegue) {
            int altura = 0;
            int linhas[4];
            for (int i = 0; i < 4; ++i) altura = std::max(altura, linhas[i] = LinhasImpressas(layout, campos[i], textos[i]));
            for (int i = 0; i < 4 && altura > 0; ++i) {
                std::string& t = textos[i];
                if (!t.empty() && t.back() != '\n') t += kCRLF;
                for (int n = linhas[i]; n < altura; ++n) t += kCRLF;
            }
        }
        for (int i = 0; i < 4; ++i) Acrescenta(layout, campos[i], textos[i]);
        *this = {};
    }
};

} // namespace

std::string cRelatorios::TextoRodape() {
    const char* texto = std::getenv("RETAGUARDA_RODAPE_RELATORIOS");
    return texto ? texto : "";
}

void cRelatorios::MontaCabecalho(rpt::Report& actRelatorio, bool bolComFiltro, const std::string& strNomeRelatorio,
                                 const std::shared_ptr<rt::Collection>& colFiltro,
                                 const std::string& strRazaoFantasia) {
    ProtegeChamada("cRelatorios - MontaCabecalho", [&] {
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        auto empresa = utilitarios->CarregaDominioProblemaEmpresa();
        if (!empresa) rt::Raise(rt::errnum::ObjectNotSet);
        // A layout run again keeps one set of tools.
        for (const char* ferramenta : {"Gerar PDF", "Gerar Excel", "Gerar Texto", "Gerar RTF", "Gerar HTML"}) {
            const auto& ja = actRelatorio.Tools();
            if (std::find(ja.begin(), ja.end(), ferramenta) == ja.end()) actRelatorio.AddTool(ferramenta);
        }
        Controle<rpt::Label>(actRelatorio, "lblempresa").Caption =
            strRazaoFantasia == "Fantasia" ? empresa->Fantasia : empresa->Nome;
        // A company without a city prints nothing there.
        Controle<rpt::Label>(actRelatorio, "lbl_cidade").Caption = cLayoutRelatorio::Juntos({empresa->NomeCidade}, "");
        const rt::Date agora = rt::Now();
        const std::string data = rt::FormatDateTime(rt::Variant(agora), 2);
        Controle<rpt::Label>(actRelatorio, "lbl_data_atual").Caption = data;
        Controle<rpt::Label>(actRelatorio, "lbl_datarodape").Caption =
            data + " - " + rt::FormatDateTime(rt::Variant(agora), 3);
        Controle<rpt::Label>(actRelatorio, "lbl_tiporelatorio").Caption = strNomeRelatorio;
        if (!bolComFiltro) return;

        // A field declared again keeps its value: a layout run again starts
        // its summary afresh.
        for (const char* campo : {"Filtro", "FiltroNome", "Filtro1", "FiltroNome1"})
            actRelatorio.Fields.Add(campo).Value = rt::Variant();
        if (!colFiltro) return;
        int posicao = 0;
        LinhaDeFiltros linha;
        for (const rt::Variant& v : *colFiltro) {
            // Each entry is read again under its own key.
            auto lido = v.AsObject<cDPFiltroRelatorio>();
            if (!lido) rt::Raise(rt::errnum::ObjectNotSet);
            auto filtro = colFiltro->ItemAs<cDPFiltroRelatorio>(rt::Variant(std::to_string(lido->IDColecao)));
            const bool esquerda = ++posicao % 2 == 1;
            if (esquerda) linha.Escreve(actRelatorio, true);
            linha.textos[esquerda ? 0 : 2] = filtro->Filtro;
            linha.textos[esquerda ? 1 : 3] = filtro->Condicao;
            linha.vazia = false;
        }
        linha.Escreve(actRelatorio, false);
    });
}

const rpt::Document& cRelatorios::PaginasMostradas(const rpt::Report& layout) {
    // The preview whose tool was pressed, when it shows this layout.
    if (auto* v = rpt::Viewer::Acting(); v && v->Layout().get() == &layout) return v->Doc();
    for (ui::Form* f : ui::OpenForms())
        if (auto* v = dynamic_cast<rpt::Viewer*>(f); v && v->Layout().get() == &layout) return v->Doc();
    rt::Raise(rt::errnum::ObjectNotSet, "O relatório não está aberto na visualização.");
}

void cRelatorios::GeraPDFExcel(const std::string& Button, rpt::Report& frmForm,
                               std::shared_ptr<dtoDadosEnvioEmail> dtoDadosEmail) {
    ProtegeChamada("cRelatorios - GeraPDFExcel", [&] {
        if (Button == "Email") return ChamarTelaEmail(frmForm, std::move(dtoDadosEmail));
        if (!rpt::FormatoDaFerramenta(Button)) return;
        rpt::ExportaPorFerramenta(PaginasMostradas(frmForm), Button);
    });
}

void cRelatorios::ChamarTelaEmail(rpt::Report& frmForm, std::shared_ptr<dtoDadosEnvioEmail> dtoDadosEmail) {
    ProtegeChamada("cRelatorios - ChamarTelaEmail", [&] {
        // The layouts that offer no message data still mail the report.
        if (!dtoDadosEmail) dtoDadosEmail = std::make_shared<dtoDadosEnvioEmail>();
        const rpt::Document& paginas = PaginasMostradas(frmForm);
        rpt::EnviaPdfAnexo(paginas, [&](const std::filesystem::path& anexo) {
            dtoDadosEmail->LocalAnexo = anexo.string();
            auto movimento = cCrdDisplayTelas().CrieDisplayTelasMovimento();
            if (!movimento) rt::Raise(rt::errnum::ObjectNotSet);
            movimento->EnvioEmail(dtoDadosEmail);
        });
    });
}

namespace {

// A date box showing only its mask ("__/__/____", or "  /  /    " as the
// boxes here show it empty): nothing was chosen.
bool MascaraVazia(const std::string& texto) {
    return texto.find('/') != std::string::npos && texto.find_first_not_of(" _/") == std::string::npos;
}

} // namespace

void cRelatorios::VerificaFiltrosSelecionados(const ui::Form& frmForm, std::shared_ptr<rt::Collection>& colFiltros) {
    ProtegeChamada("cFiltroRelatorios - VerificaFiltrosSelecionados", [&] {
        if (!colFiltros) colFiltros = std::make_shared<rt::Collection>();
        // The running number is one byte, as it always was: a 256th entry
        // overflows and ends the walk, the 255 made kept.
        uint8_t numero = 0;
        auto adiciona = [&](const std::string& tag, const std::string& valor) {
            if (numero == UINT8_MAX) rt::Raise(rt::errnum::Overflow);
            auto f = std::make_shared<cDPFiltroRelatorio>();
            f->IDColecao = ++numero;
            f->Filtro = tag + kCRLF;
            f->Condicao = valor + kCRLF;
            colFiltros->Add(rt::Variant(rt::ObjectPtr(f)), rt::Variant(std::to_string(f->IDColecao)));
        };
        using K = ui::ControlKind;
        for (const ui::Control* c : frmForm.Controls()) {
            const std::string& tag = c->Tag();
            if (tag.empty()) continue;
            const bool suite = c->Library() == ui::ControlLibrary::Suite;
            switch (c->Kind()) {
            case K::ComboBox: adiciona(tag, static_cast<const ui::ComboBox*>(c)->Text()); break;
            case K::OptionButton:
                if (static_cast<const ui::OptionButton*>(c)->Value()) adiciona(tag, "Sim");
                break;
            case K::CheckBox:
                if (static_cast<const ui::CheckBox*>(c)->Value() == 1) adiciona(tag, "Sim");
                break;
            case K::TextBox: {
                const std::string texto = static_cast<const ui::TextBox*>(c)->Text();
                if (!rt::Trim(texto).empty()) adiciona(tag, texto);
                // The suite's text box is a date box too.
                if (suite && texto != "__/__/____") adiciona(tag, texto);
                break;
            }
            case K::Label: {
                const std::string& legenda = static_cast<const ui::Label*>(c)->Caption();
                if (!rt::Trim(legenda).empty()) adiciona(tag, legenda);
                break;
            }
            case K::MaskEdBox:
            case K::DateBox: {
                const std::string texto = static_cast<const ui::MaskEdBox*>(c)->Text();
                if (!MascaraVazia(texto)) adiciona(tag, texto);
                break;
            }
            case K::DatePicker:
                if (suite) {
                    const std::string texto = static_cast<const ui::DatePicker*>(c)->Text();
                    if (!MascaraVazia(texto)) adiciona(tag, texto);
                }
                break;
            case K::ListBox: {
                const auto* lista = static_cast<const ui::ListBox*>(c);
                for (int i = 0; i < lista->ListCount(); ++i) adiciona(tag, rt::Left(lista->List(i), 50));
                break;
            }
            case K::CheckListBox: {
                const auto* lista = static_cast<const ui::CheckListBox*>(c);
                for (int i = 0; i < lista->ListCount(); ++i) adiciona(tag, rt::Left(lista->ItemText(i), 50));
                break;
            }
            default: break;
            }
        }
    });
}

#pragma once
// What every report layout of this library does the same way, so that a
// layout only declares its sections, its fields and how each value is
// computed:
//
// - its page set-up comes from one table by layout name (paper code 9 and
//   four margins in twips; the two layouts that keep the printer's paper;
//   a layout not in the table keeps the engine's defaults);
// - the engine's stage errors reach cErros.ValidaErros with the origin
//   "<layout> - ActiveReport_<stage>", and the run goes on;
// - the preview's tools go to the frame's exports, with no e-mail request;
// - the two header styles: the frame's listing header (MontaCabecalho) and
//   the data-object header (txtEmpresa, txtRelatorio, txtPeriodo, and the
//   footer's txtRodape, which is the version text alone);
// - the row cursor over a collection keyed "1" ... "n".
//
//     class arExemplo : public cLayoutRelatorio {
//     public:
//         arExemplo() : cLayoutRelatorio("arExemplo") { ... sections ... }
//     private:
//         void DataInitialize() override {
//             MontaCabecalho(true, DPRelatorio->Relatorio, nullptr);
//             DeclaraCampos({"txtValor"});
//             cursor_.Inicia(colRegistros);
//         }
//         void FetchData(bool& eof) override {
//             auto linha = cursor_.Proxima<cDPLinha>();
//             if (!linha) return;                      // end of data
//             Campo("txtValor") = linha->Valor;
//             eof = false;
//         }
//         CursorChaveado cursor_;
//     };

#include <reports/cRelatorios.h>

#include <domain/relatorios/LinhasRelatorio.h>

#include <report/Report.h>
#include <ui/Form.h>
#include <rt/Collection.h>
#include <rt/Variant.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class cDPParametrosSistema;
class cDPRelatorio;

// The walk over a report's rows: a collection keyed by the decimal text of
// their position, without gaps (row n is the item keyed "n", and the data
// ends when n passes the count, or there is no collection), or rows that
// stream from the mapper's open result (<domain/relatorios/LinhasRelatorio.h>),
// made as they are read and never kept here.
class CursorChaveado {
public:
    void Inicia(std::shared_ptr<rt::Collection> colecao) {
        Inicia(colecao ? std::make_shared<LinhasDaColecao>(std::move(colecao)) : nullptr);
    }
    void Inicia(std::shared_ptr<LinhasRelatorio> linhas) {
        linhas_ = std::move(linhas);
        posicao_ = 0;
    }
    // The rows that stream, when the layout was handed them; else the
    // collection.
    void Inicia(std::shared_ptr<LinhasRelatorio> linhas, std::shared_ptr<rt::Collection> colecao) {
        if (linhas)
            Inicia(std::move(linhas));
        else
            Inicia(std::move(colecao));
    }
    // The same walk by position, whatever the keys (for the mappers whose
    // rows are keyed "0", "1", ...).
    void IniciaPorPosicao(std::shared_ptr<rt::Collection> colecao) {
        Inicia(colecao ? std::make_shared<LinhasDaColecao>(std::move(colecao), true) : nullptr);
    }
    // The next row, or nothing at the end of the data.
    template <class T>
    std::shared_ptr<T> Proxima() {
        const rt::Variant v = ProximoItem();
        if (v.IsEmpty()) return nullptr;
        auto r = v.AsObject<T>();
        if (!r) rt::Raise(rt::errnum::TypeMismatch);
        return r;
    }
    // The position of the row last read (0 before the first).
    int32_t Posicao() const noexcept { return posicao_; }
    void Libera() { linhas_.reset(); }

private:
    rt::Variant ProximoItem();
    std::shared_ptr<LinhasRelatorio> linhas_;
    int32_t posicao_ = 0;
};

// Runs the layout and shows its pages in the modal preview, unless the rows
// it walked (linhas, when they stream) ended on a failure, which the run
// reported: pages made of the rows before it are not the report.
void MostraSeInteiro(const std::shared_ptr<rpt::Report>& layout, const std::shared_ptr<LinhasRelatorio>& linhas,
                     ui::Modality modalidade = ui::Modality::Modal);
// The same for a layout whose rows stream in its sub-reports, each made
// during the run: interrompida answers, once the run ended, whether one of
// them ended on a failure.
void MostraSeInteiro(const std::shared_ptr<rpt::Report>& layout, const std::function<bool()>& interrompida,
                     ui::Modality modalidade);

// The logged-in company's system parameters (its number formats), loaded
// through the registration utilities; empty ones when the company or its
// parameters could not be read.
std::shared_ptr<cDPParametrosSistema> ParametrosDaEmpresaLogada();

class cLayoutRelatorio : public rpt::Report {
public:
    // Sets the name, the page set-up of the table and the error route.
    explicit cLayoutRelatorio(std::string nome);

    // The page set-up of a layout as the table gives it: false (and
    // nothing changed) for a layout not in it.
    static bool ConfiguraPagina(rpt::Report& layout);

    cRelatorios relatorios;

    // Formats the layouts share.
    static constexpr const char* FormatoValor = "##,###,##0.00";
    static constexpr const char* FormatoValorCurto = "#,##0.00";
    // A company document through the CNPJ mask when it has 14 characters,
    // through the CPF mask otherwise (filled from the right); no document
    // prints nothing.
    static std::string MascaraCgc(const std::string& cgc);
    // The parts that hold something, joined by `separador`: a place without
    // a city or a state prints what it has ("CURITIBA-PR", "CURITIBA", "PR"),
    // one without either nothing, never a lone separator. A part of blanks
    // only, or the "0" a missing value was read as, holds nothing. The
    // system's one joining procedure (core/TextoJunto.h), which the mappers
    // reach too.
    static std::string Juntos(std::initializer_list<std::string_view> partes, std::string_view separador);
    // The city that leads a date line ("CURITIBA," before the date), nothing
    // for a company without one.
    static std::string CidadeDaData(std::string_view cidade);
    // A postcode as given, or nothing when it has no digit but zeros (a
    // missing one read as 0, or its mask over nothing).
    static std::string CepOuNada(const std::string& cep);
    // A code as it prints: nothing for 0, the code of none.
    static std::string CodigoOuNada(int64_t codigo);

    // Section builders, for the layouts and their drawing procedures: the
    // sizes are twips.
    static rpt::Label& Rotulo(rpt::Section& s, std::string nome, std::string legenda, int left, int top, int width,
                              int height = 240, rpt::Alignment alinhamento = rpt::Alignment::Left, bool negrito = false);
    static rpt::TextBox& Caixa(rpt::Section& s, std::string nome, int left, int top, int width,
                               std::string formato = {}, rpt::Alignment alinhamento = rpt::Alignment::Left,
                               int height = 240);
    static rpt::Line& Linha(rpt::Section& s, std::string nome, int top, int left, int right);
    // A rectangle framing a part of the section.
    static rpt::Shape& Moldura(rpt::Section& s, std::string nome, int left, int top, int width, int height);

protected:
    // Stage 2 (a): the frame's header on this layout.
    void MontaCabecalho(bool bolComFiltro, const std::string& titulo,
                        const std::shared_ptr<rt::Collection>& colFiltro = nullptr,
                        const std::string& razaoFantasia = {});
    // Stage 2 (c) of the data-object style.
    void PreencheCabecalhoDadosObjeto(const cDPRelatorio& dpRelatorio);
    // Declares the unbound fields by name.
    void DeclaraCampos(std::initializer_list<const char*> nomes);
    // The current value of a declared field (raises 9 for one never declared).
    rt::Variant& Campo(std::string_view nome) { return Fields[nome].Value; }
    // A control of any section, by name; raises 9 when there is none.
    rpt::Control& Controle(std::string_view nome);
    template <class T>
    T& Controle(std::string_view nome) {
        auto* c = dynamic_cast<T*>(&Controle(nome));
        if (!c) rt::Raise(rt::errnum::TypeMismatch);
        return *c;
    }
    // A procedure of the layout's own, trapped under "<layout> - <nome>".
    void Protege(std::string_view nome, const std::function<void()>& corpo);

    // Stage 6: the clicked tool to the frame's exports, no e-mail request.
    void ToolbarClick(const std::string& ferramenta) override;

    // The standard block of the listing header: "Empresa:", lblempresa,
    // lbl_cidade, lbl_data_atual; "Relatório:", lbl_tiporelatorio;
    // "Filtros:" and the four filter boxes, which grow with their lines
    // when the header is made. Answers the height it took.
    static int BlocoCabecalho(rpt::Section& s, int top, int largura);
    // The header of the period listings: "Empresa    :", lblempresa,
    // lbl_cidade, lbl_data_atual; "Relatório   :", lbl_tiporelatorio;
    // "Periodo:" with the labels lblPeriodoInicio and lblPeriodoFim, which
    // the layout fills. Answers the height it took.
    static int BlocoCabecalhoPeriodo(rpt::Section& s, int top, int largura);
    // The frame's labels where they never print (below the section's
    // height), for the data-object style, whose header is its own.
    static void RotulosDoFrameOcultos(rpt::Section& s);
    // The printed header of the data-object style: "Empresas" txtEmpresa,
    // "Relatório" txtRelatorio, "Referente a " txtPeriodo, with the frame's
    // labels out of sight below. Answers the height it took.
    static int CabecalhoDadosObjeto(rpt::Section& s, int top = 60);
    // The frame's header controls, hidden, at the top of a layout whose
    // header is not printed (the documents run MontaCabecalho for its
    // export tools alone).
    static void RotulosDoCabecalhoOcultos(rpt::Section& s);
    // "CEP: " and the postcode through "@@.@@@-@@@"; nothing for a place
    // without a postcode (not "CEP: . -").
    static std::string Cep(const std::string& cep);
    // The picture at the path into the layout's imgLogo, once for the
    // whole run: no path clears it; a file that cannot be read is reported
    // once under the origin, and the documents print filled without it.
    void CarregaLogo(const std::string& caminho, const std::string& origem);
    // The page footer: a line, the footer text (txtRodape bound to its
    // field, or the empty label lbl_tarvo), "Página", the page number, "de",
    // the page count; with comData, lbl_datarodape first. A document whose
    // last band closes with this row gives its top (topo).
    enum class Rodape { Campo, Rotulo };
    static void RodapePadrao(rpt::Section& s, Rodape texto, int largura, bool comData,
                             const char* legendaPagina = "Página", int topo = 0);
    // Narrows the layout, drawn `de` twips wide, to `para`: every control's
    // place and width (a line's ends, a picture's place) in that proportion,
    // the type as it was. A layout drawn for a sheet without side margins so
    // prints within margins of its own, its text 360 twips or more inside the
    // sheet, out of a printer's unprintable rim.
    void Estreita(int de, int para);

private:
    // The listing header's filter boxes as tall as the most lines one of
    // them prints (wrapped in its width as the painter wraps it, a line
    // under the other at its font's pitch; a hidden box, or one below its
    // band, prints none), what lies under them in their band moved down
    // with the band's height.
    void AcomodaFiltros();
    // The preview's title: the report's title line, unless the layout
    // gave the preview a caption or a document name of its own.
    void TituloDaPrevia(const std::string& titulo);
    int filtrosAcrescidos_ = 0;  // the height added for the filter lines so far
    std::string tituloDaPrevia_;  // the caption the title line gave, "" when none
};

#pragma once
// The two registrations of a code with the IBPT rates printed on consumer
// invoices, NCM codes and service types (function-key frame, visibility
// variant): a code, a description and three rates, searched through the
// screen's lookup, checked, confirmed, saved and deleted by the controller,
// which shows every message. The screen keeps the key of the record shown
// (0 when none) and whether the boxes hold a new record.
//
// A screen gives its data object and controller, its code box and third
// rate box (the member of the data object each stands for) and its lookup.
// The controller answers as cCtrlCadastroNCM does: ValidaCampos(dp, new),
// Salvar(dp, new) (nothing when the user said No), Excluir(dp),
// ObterRegistro(key).

#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/cTelaCadastroTeclas.h>

#include <domain/resultados/cDPRetorno.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

template <class DP, class Ctrl>
class cTelaCadastroAliquotas : public cTelaCadastroTeclas {
public:
    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox txt_descricao{this, "txt_descricao"};
    ui::Frame usgAliquotasIBPT{this, "usgAliquotasIBPT"};
    ui::Label lblAliquotaNacional{this, "lblAliquotaNacional", usgAliquotasIBPT};
    ui::TextBox txt_AliquotaNacional{this, "txt_AliquotaNacional", usgAliquotasIBPT};
    ui::Label lblAliquotaInternacional{this, "lblAliquotaInternacional", usgAliquotasIBPT};
    ui::TextBox txt_AliquotaInternacional{this, "txt_AliquotaInternacional", usgAliquotasIBPT};

    int32_t ChaveAtual() const noexcept { return codigo_; }
    bool Inclusao() const noexcept { return inclusao_; }

protected:
    struct Campos {
        ui::Label* lblCodigo;
        ui::TextBox* codigo;
        int tamanhoCodigo;               // characters the code box takes
        bool codigoSoDigitos;            // an NCM is digits; a service code has its point ("1.05")
        std::string DP::*membroCodigo;  // NCM, CodigoListaServico
        ui::Label* lblTerceira;
        ui::TextBox* terceira;
        double DP::*membroTerceira;  // AliquotaEstadual, AliquotaMunicipal
    };

    cTelaCadastroAliquotas(std::string nome, std::string legenda, Campos campos)
        : cTelaCadastroTeclas(std::move(nome), legenda, Variante::Visibilidade), c_(campos) {
        lblTitulo.SetCaption(std::move(legenda));
        lblDescricao.SetCaption("Descrição");
        usgAliquotasIBPT.SetCaption("Alíquotas IBPT (Lei da Transparência)");
        lblAliquotaNacional.SetCaption("% Aliq.Nacional");
        lblAliquotaInternacional.SetCaption("% Aliq. Internacional");
    }

    // The layout and the tables, once the screen's own boxes exist: the
    // last step of the screen's constructor.
    void Monta() {
        lblTitulo.SetFontBold(true);
        lblTitulo.Move(120, 120, 6000, 300);
        c_.lblCodigo->Move(120, 540, 2000, 255);
        c_.codigo->Move(120, 795, 2000, 315);
        c_.codigo->SetDigitsOnly(c_.codigoSoDigitos);
        c_.codigo->SetMaxLength(c_.tamanhoCodigo);
        lblDescricao.Move(2280, 540, 1500, 255);
        txt_descricao.Move(2280, 795, 6480, 315);
        txt_descricao.SetMaxLength(250);
        usgAliquotasIBPT.Move(120, 1230, 8640, 900);
        ui::Label* rotulos[] = {&lblAliquotaNacional, &lblAliquotaInternacional, c_.lblTerceira};
        ui::TextBox* taxas[] = {&txt_AliquotaNacional, &txt_AliquotaInternacional, c_.terceira};
        for (int i = 0; i < 3; ++i) {
            rotulos[i]->Move(120 + i * 2880, 300, 2600, 255);
            taxas[i]->Move(120 + i * 2880, 540, 2600, 315);
        }
        fraBotoes.Move(0, 2250, 8880, 780);
        fraBotoes.SetSpansWidth(true);
        Move(0, 0, 8880, 3480);
        for (ui::Control* c : std::initializer_list<ui::Control*>{c_.codigo, &txt_descricao, &txt_AliquotaNacional,
                                                                 &txt_AliquotaInternacional, c_.terceira})
            c->SetLibrary(ui::ControlLibrary::Suite);
        DeclaraCampos({{c_.codigo},
                       {&txt_descricao},
                       {&txt_AliquotaNacional, Tipo::Valor},
                       {&txt_AliquotaInternacional, Tipo::Valor},
                       {c_.terceira, Tipo::Valor}});
        DeclaraEnter({{c_.codigo, &txt_descricao},
                      {&txt_descricao, &txt_AliquotaNacional},
                      {&txt_AliquotaNacional, &txt_AliquotaInternacional},
                      {&txt_AliquotaInternacional, c_.terceira}});
        DeclaraEsc({{&txt_descricao, c_.codigo},
                    {&txt_AliquotaNacional, &txt_descricao},
                    {&txt_AliquotaInternacional, &txt_AliquotaNacional},
                    {c_.terceira, &txt_AliquotaInternacional}});
    }

    // The record the user chose in the screen's lookup; nothing when the
    // lookup handed none back.
    virtual std::shared_ptr<DP> Consulta() = 0;

    Ctrl& Controlador() {
        if (!ctrl_) ctrl_ = std::make_unique<Ctrl>();
        return *ctrl_;
    }

    void Pesquisar() override {
        auto escolhido = Consulta();
        if (!escolhido) {
            LimparCampos();  // the buttons stay as they were
            return;
        }
        if (escolhido->Codigo <= 0) return;
        if (auto registro = Controlador().ObterRegistro(escolhido->Codigo)) PreencherTela(*registro);
    }

    void Inserir() override {
        LimparCampos();
        EntraModo(Modo::Edicao);
        inclusao_ = true;
        c_.codigo->SetFocus();
    }

    void Alterar() override {
        EntraModo(Modo::Edicao);
        inclusao_ = false;
        c_.codigo->SetFocus();
    }

    void Cancelar() override {
        EntraModo(Modo::Vazio);
        LimparCampos();
    }

    void Salvar() override {
        auto dp = PreencherDominioProblema();
        if (!dp) return;  // a rate refused where it was typed
        if (!Controlador().ValidaCampos(dp, inclusao_)) return;
        auto retorno = Controlador().Salvar(dp, inclusao_);
        if (!retorno || !retorno->Resultado) return;  // No, or a failed save: the input stays
        codigo_ = retorno->CodigoRegistro;
        EntraModo(Modo::RegistroExibido);
    }

    void Excluir() override {
        auto dp = PreencherDominioProblema();
        if (!dp || !Controlador().Excluir(dp)) return;
        Cancelar();
        DesligaReativacao();
    }

    void Form_Unload(int&) override { ctrl_.reset(); }

private:
    void LimparCampos() {
        Protege("LimparCampos", [&] {
            codigo_ = 0;
            inclusao_ = false;
            LimpaCampos();
        });
    }

    void PreencherTela(const DP& registro) {
        Protege("PreencherTela", [&] {
            inclusao_ = false;
            codigo_ = registro.Codigo;
            c_.codigo->SetText(registro.*c_.membroCodigo);
            txt_descricao.SetText(registro.Descricao);
            txt_AliquotaNacional.SetText(FormataValor(registro.AliquotaNacional));
            txt_AliquotaInternacional.SetText(FormataValor(registro.AliquotaInternacional));
            c_.terceira->SetText(FormataValor(registro.*c_.membroTerceira));
            EntraModo(Modo::RegistroExibido);
        });
    }

    // A rate the strict reader refuses (a percentage from 0 to 100, written
    // as a Brazilian writes it) is named, the focus goes back to it, and
    // there is no record: the caller stops.
    std::shared_ptr<DP> PreencherDominioProblema() {
        return Protege("PreencherDominioProblema", std::shared_ptr<DP>(), [&]() -> std::shared_ptr<DP> {
            auto r = std::make_shared<DP>();
            r->Codigo = codigo_;
            (*r).*c_.membroCodigo = c_.codigo->Text();
            r->Descricao = txt_descricao.Text();
            const std::tuple<ui::Label*, ui::TextBox*, double DP::*> taxas[] = {
                {&lblAliquotaNacional, &txt_AliquotaNacional, &DP::AliquotaNacional},
                {&lblAliquotaInternacional, &txt_AliquotaInternacional, &DP::AliquotaInternacional},
                {c_.lblTerceira, c_.terceira, c_.membroTerceira}};
            for (const auto& [rotulo, caixa, membro] : taxas) {
                const auto lida = numero_caixa::Le(*caixa, numero_digitado::Percentual(rt::Trim(rotulo->Caption())));
                if (!lida.Aceita()) return nullptr;
                (*r).*membro = lida.valor->ToDouble();
            }
            return r;
        });
    }

    Campos c_;
    int32_t codigo_ = 0;
    bool inclusao_ = false;
    std::unique_ptr<Ctrl> ctrl_;
};

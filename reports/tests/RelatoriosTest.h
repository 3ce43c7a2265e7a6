#pragma once
// The base of the report library's tests: the mapper fixture (boxes
// scripted, user 5), the headless screens, the logged-in company 3 shared
// under "5" with its system parameters, and the report library's screens
// closed at the end.

#include <mappers/testing/MapeadoresTest.h>
#include <reports/tests/PaginasImpressas.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <report/Document.h>
#include <report/Viewer.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/testing/GTestScreens.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The server session of a report's cursor names itself from its start, so
// a test finds it whatever statement it ran last (after a block's FETCH the
// driver may look at the block's columns, on whichever thread reads it).
inline constexpr const char* kCursorDeRelatorio = "application_name = 'linhas_relatorio'";
// The sessions a test acts on through AgeNaSessao: a report's cursor idle
// between two blocks while a session waits on a lock the test holds, and a
// report's cursor statement waiting on such a lock.
inline constexpr const char* kCursorOciosoNaEspera =
    "application_name = 'linhas_relatorio' AND state = 'idle in transaction' AND EXISTS (SELECT 1 FROM "
    "pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock')";
inline constexpr const char* kCursorNaEspera = "application_name = 'linhas_relatorio' AND wait_event_type = 'Lock'";

// A report's real walk whose cursor the test ends (corta) as the row numbered
// em is asked for: the cut of a report whose host reads nothing on the
// server between two rows, so no lock can hold it there.
class LinhasCortadas : public LinhasRelatorio {
public:
    LinhasCortadas(std::shared_ptr<LinhasRelatorio> linhas, int32_t em, std::function<void()> corta)
        : linhas_(std::move(linhas)), em_(em), corta_(std::move(corta)) {}
    int32_t Count() override { return linhas_->Count(); }
    rt::Variant Proxima() override {
        if (++pedidas_ == em_) corta_();
        return linhas_->Proxima();
    }
    bool Falhou() const override { return linhas_->Falhou(); }

private:
    std::shared_ptr<LinhasRelatorio> linhas_;
    int32_t em_;
    std::function<void()> corta_;
    int32_t pedidas_ = 0;
};

class RelatoriosTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA TESTE LTDA";
        empresa->Fantasia = "LOJA TESTE";
        empresa->NomeCidade = "CURITIBA";
        prps.CompartilharObj("5", empresa);
        Db().Exec("DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa, formato_plano) VALUES (3, '9')");
    }
    void TearDown() override {
        ui::CloseForms("Gastiq");
        MapeadoresTest::TearDown();
    }

    // A box's text as typed, whether a text box or a date box.
    static void PoeTexto(ui::Control& caixa, const std::string& texto) {
        if (auto* data = dynamic_cast<ui::DateBox*>(&caixa))
            data->SetText(texto);
        else
            dynamic_cast<ui::TextBox&>(caixa).SetText(texto);
    }
    // A refusal as the user meets it: the action shows that one message, with
    // the exclamation icon and no error report, and leaves the focus on the
    // box refused.
    void EsperaRecusa(ui::Form& tela, ui::Control& caixa, const std::string& mensagem,
                      const std::function<void()>& acao) {
        caixas->Clear();
        caixas->ExpectMsgBox();
        acao();
        ASSERT_EQ(caixas->Boxes().size(), 1u) << "one refusal, no error report";
        EXPECT_EQ(caixas->LastBox().prompt, mensagem);
        EXPECT_EQ(caixas->LastBox().Icon(), 48);
        EXPECT_EQ(tela.ActiveControl(), &caixa) << "the focus on " << caixa.Name();
    }

    // Runs acao while a thread waits for the server session that alvo (a
    // condition on pg_stat_activity, the test's own session left out) names
    // and calls funcao on it (pg_terminate_backend, pg_cancel_backend). The
    // thread uses the test's connection, whose open transaction (the locks
    // that make a report wait) ends with the wait. True when the session was
    // found and acted on.
    bool AgeNaSessao(const std::string& alvo, const std::string& funcao, const std::function<void()>& acao) {
        std::atomic<bool> feito{false};
        std::thread espera([&] {
            for (int i = 0; i < 2000 && !feito; ++i) {
                const auto pid = Db().QueryValue(
                    "SELECT pg_stat_clear_snapshot(); SELECT pid FROM pg_stat_activity WHERE datname = "
                    "current_database() AND pid <> pg_backend_pid() AND " +
                    alvo);
                if (pid) {
                    Db().Exec("SELECT " + funcao + "(" + *pid + ")");
                    feito = true;
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
            Db().Exec("ROLLBACK");
        });
        acao();
        espera.join();
        return feito;
    }

    // Ends the server session of every report cursor open (and of those kept
    // idle for the next), and waits until the server has let them go.
    void EncerraCursores() {
        const std::string cursor =
            std::string("datname = current_database() AND pid <> pg_backend_pid() AND ") + kCursorDeRelatorio;
        Db().Exec("SELECT pg_stat_clear_snapshot(); SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE " +
                  cursor);
        for (int i = 0; i < 500; ++i) {
            if (Db().QueryValue("SELECT pg_stat_clear_snapshot(); SELECT count(*) FROM pg_stat_activity WHERE " +
                                cursor) == std::optional<std::string>("0"))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The report previews open now, the newest last.
    static std::vector<rpt::Viewer*> Previas() {
        std::vector<rpt::Viewer*> r;
        for (ui::Form* f : ui::OpenForms())
            if (auto* v = dynamic_cast<rpt::Viewer*>(f)) r.push_back(v);
        return r;
    }
    // The report preview opened last, or none.
    static rpt::Viewer* UltimaPrevia() {
        const auto previas = Previas();
        return previas.empty() ? nullptr : previas.back();
    }

    ui::test::ScreensGuard telas;
    std::shared_ptr<cDPEmpresas> empresa;
};

#include <core/cConn.h>

#include <core/ProtegeChamada.h>

#include <ado/Connection.h>
#include <dlg/Dialogs.h>
#include <rt/Error.h>

void cConn::SetConnection(std::shared_ptr<ado::Connection> conexao) {
    connection_ = std::move(conexao);
    utilizaConexaoGlobal_ = true;
}

void cConn::Conectar(std::string_view pStringConexao) {
    if (utilizaConexaoGlobal_) return;
    auto nova = std::make_shared<ado::Connection>();
    try {
        nova->SetConnectionString(std::string(pStringConexao));
        nova->Open();
        nova->SetCursorLocation(ado::adUseServer);
        connection_ = std::move(nova);
        falhaMostrada_ = false;
    } catch (const rt::Error& e) {
        if (e.Number() == rt::errnum::OperationNotAllowedWhenOpen) {
            try {
                nova->Close();
            } catch (const rt::Error&) {
            }
        }
        if (falhaMostrada_) return;
        falhaMostrada_ = true;
        // No box service: the caller finds no connection all the same.
        SemFalhaDeCaixa([&] {
            dlg::MsgBox("TEXTO " + std::to_string(e.Number()) + " - " + e.Description(), dlg::vbOKOnly);
        });
    }
}

void cConn::FechaConexao() {
    if (connection_ && connection_->State() != ado::adStateClosed) {
        connection_->Close();
        connection_.reset();
    }
}

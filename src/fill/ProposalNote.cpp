#include "ProposalNote.h"

#include "ProfileText.h"

#include <QCoreApplication>

namespace morvane::fill {

QString ProposalNote(const profile::FieldProposal& proposal)
{
    const QString evidence = profileqt::FromProfileText(proposal.evidence);
    switch (proposal.source) {
    case profile::ProposalSource::Name:
        return QCoreApplication::translate("morvane::fill::ProposalNote", "由名称“%1”找到")
            .arg(evidence);
    case profile::ProposalSource::Autocomplete:
        return QCoreApplication::translate("morvane::fill::ProposalNote", "由自动填写属性“%1”找到")
            .arg(evidence);
    case profile::ProposalSource::Id:
        return QCoreApplication::translate("morvane::fill::ProposalNote", "由 id“%1”找到")
            .arg(evidence);
    case profile::ProposalSource::Words:
        return QCoreApplication::translate("morvane::fill::ProposalNote", "由词“%1”找到")
            .arg(evidence);
    case profile::ProposalSource::Label:
        return QCoreApplication::translate("morvane::fill::ProposalNote", "由标签“%1”找到")
            .arg(evidence);
    }
    return {};
}

} // namespace morvane::fill
